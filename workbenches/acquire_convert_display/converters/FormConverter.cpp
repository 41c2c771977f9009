/*
 * Builds a converter's form from its row alone. The file frame holds one file block, plus a second
 * block for the tag file when the row has one, and an optional hint line. An options frame appears
 * when the row lists options, and the command row comes last. Control names follow a fixed scheme
 * (TextTitle, TextDataFile, CommandChangeFile, with suffix 2 for the second block), and
 * ModuleConverters finds the controls by those names.
 */
#include "acquire_convert_display/converters/FormConverter.h"

#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// One file of the frame: an optional heading, the title, the path (read-only: only the chooser
// changes it, and the path stays legible) and its Change File button. `suffix` names the
// controls of the second file ("2").
void addFileRows(QGroupBox* group, QGridLayout* grid, const ConverterRow& row, const QString& heading,
                 const QString& fileCaption, const QString& suffix) {
    // Each block starts at the grid's current row count, so the tag block goes below the first
    // block's Change File row. For example, if the first block ends on row 2, rowCount is 3 and
    // the tag block's heading lands on row 3.
    int line = grid->rowCount();
    if (!heading.isEmpty()) grid->addWidget(new QLabel(heading, group), line++, 0, 1, 3);
    // Without a title box only a Title label is added, so that form has no TextTitle control.
    if (row.titleBox)
        kit::labelledBox(group, grid, line++, 0, {}, u"Title"_s, u"TextTitle"_s + suffix);
    else
        grid->addWidget(new QLabel(u"Title"_s, group), line++, 0);
    QLineEdit* file = kit::labelledBox(group, grid, line, 0, {}, fileCaption, u"TextDataFile"_s + suffix);
    file->setReadOnly(true);
    file->setMinimumWidth(kit::charWidth(file, 48));
    grid->addWidget(kit::button(group, u"CommandChangeFile"_s + suffix, u"Change File"_s), line, 2);
}

}  // namespace

FormConverter::FormConverter(const ConverterRow& row)
    : kit::WorkbenchForm({.objectName = row.formName, .caption = row.formCaption, .helpContext = row.helpContext}) {
    auto* layout = new QVBoxLayout(this);

    QGroupBox* files = kit::frame(this, u"Frame4"_s, row.frameCaption);
    auto* grid = new QGridLayout(files);
    addFileRows(files, grid, row, row.heading, row.fileCaption, {});
    // The tag block's heading and captions are fixed here. Its suffix 2 gives TextTitle2,
    // TextDataFile2 and CommandChangeFile2, the names that ModuleConverters' params and
    // wireTagFileChooser use.
    if (row.tagFile) addFileRows(files, grid, row, u"XFT file with tags"_s, u"File [ .XFT]"_s, u"2"_s);
    // The hint spans all three columns on the row after the last file block.
    if (!row.hint.isEmpty()) grid->addWidget(new QLabel(row.hint, files), grid->rowCount(), 0, 1, 3);
    layout->addWidget(files);

    if (!row.options.isEmpty()) {
        QGroupBox* options = kit::frame(this, u"Frame1"_s, row.optionsCaption);
        auto* column = new QVBoxLayout(options);
        for (int n = 0; n < row.options.size(); ++n)
            column->addWidget(kit::optionButton(options, u"Option"_s + QString::number(n + 1), row.options.at(n)));
        // Option1 is checked when the form is built, so one choice is always selected. For WEDR,
        // the update hook later checks the option that matches the record.
        options->findChild<QRadioButton*>(u"Option1"_s)->setChecked(true);
        layout->addWidget(options);
    }

    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
