/*
 * Builds the PAXE form from kit parts. There are two optional component-file frames, one for
 * spherical and one for fibre components. Each is the kit's data-file frame with a disabled count
 * box added, its change button relabelled as the open button, and a create button beside it. Below
 * them come a FON box, symmetry and lattice frames whose controls are disabled, output check
 * boxes, and the command row. The module finds controls by the object names given here
 * (TextSTNumber, TextFiNumber, TextFon, TextDataFile2, Command1 and so on), so renaming one breaks
 * its lookups and parameter bindings.
 */
#include "odf/paxe/FormPAXE.h"

#include "kit/FormParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// One optional file of standard components: title, path and count, and the buttons that open
// an old file or create a new one with the editor.
struct ComponentFile {
    // Passed unchanged to kit::dataFileFrame. Its changeButton name is also used to find that
    // button again.
    kit::DataFileFrame frame;
    // Object names and caption of the count's label and box, which are placed in grid row 2.
    QString countLabel, countCaption, countBox;
    // The create button's object name and caption, and the caption that replaces the change
    // button's text.
    QString createButton, createCaption, openCaption;
};

QGroupBox* componentFileFrame(QWidget* parent, const ComponentFile& parts) {
    QGroupBox* group = kit::dataFileFrame(parent, parts.frame);
    // Assumes dataFileFrame gives the group a QGridLayout. The count goes in row 2, column 0, and
    // the create button in row 2, column 2.
    auto* layout = static_cast<QGridLayout*>(group->layout());
    // The count is shown, not typed here. The module still reads it back strictly when the form is
    // saved.
    kit::labelledBox(group, layout, 2, 0, parts.countLabel, parts.countCaption, parts.countBox)->setEnabled(false);
    // Finds the button by the name given in parts.frame.changeButton; that name must match the one
    // the kit created.
    group->findChild<QPushButton*>(parts.frame.changeButton)->setText(parts.openCaption);
    layout->addWidget(kit::button(group, parts.createButton, parts.createCaption), 2, 2);
    return group;
}

// The ODF parts written, each a check box with the part and the file it goes to.
QGroupBox* outputOptions(QWidget* parent) {
    QGroupBox* group = kit::frame(parent, u"Frame2"_s, u"Output Options (binary files)"_s);
    auto* layout = new QGridLayout(group);
    // Each entry holds the check box's object name, its caption and the part label placed beside
    // it.
    const struct {
        QString box, caption, part;
    } parts[] = {{u"CheckSum"_s, u"Sum, True"_s, u"ODF F  (fn.YOS)"_s},
                 {u"CheckEven"_s, u"Even"_s, u"ODF FS  (fn.YOE)"_s},
                 {u"CheckOdd"_s, u"Odd"_s, u"ODF FSS  (fn.YOO)"_s}};
    // row is incremented after each pair, so the three parts fill rows 0 to 2.
    int row = 0;
    for (const auto& part : parts) {
        layout->addWidget(kit::checkBox(group, part.box, part.caption), row, 0);
        layout->addWidget(kit::label(group, {}, part.part), row++, 1);
    }
    return group;
}

}  // namespace

FormPAXE::FormPAXE(const kit::Declaration&)
    : kit::WorkbenchForm({.objectName = u"FormPAXE"_s,
                          .caption = u"PAXE: Computes ODF from Individual Orientations"_s,
                          .helpContext = 46}) {
    // Only the change button is named here; the frame's other names and labels keep the kit's
    // defaults.
    QGroupBox* spherical = componentFileFrame(
        this, {.frame = {.caption = u"Spherical Component File (optional)"_s,
                         .titleCaption = u"Title (no commas!)"_s,
                         .fileCaption = u"File [.CPT]"_s,
                         .changeButton = u"CommandChangeFile1"_s},
               .countLabel = u"Label10"_s,
               .countCaption = u"Number of Spherical Components on File"_s,
               .countBox = u"TextSTNumber"_s,
               .createButton = u"Command1"_s,
               .createCaption = u"Create CPT File"_s,
               .openCaption = u"Open Old CPT File"_s});
    // The fibre frame names every control itself. TextTitle2 and TextDataFile2 are the names the
    // module binds to Title2 and DataFile2.
    QGroupBox* fibres = componentFileFrame(
        this, {.frame = {.frameName = u"Frame3"_s,
                         .caption = u" Fiber Component File (optional)"_s,
                         .titleLabel = u"Label14"_s,
                         .titleCaption = u"Title (no commas!)"_s,
                         .fileLabel = u"Label16"_s,
                         .fileCaption = u"File [.CFI]"_s,
                         .titleBox = u"TextTitle2"_s,
                         .fileBox = u"TextDataFile2"_s,
                         .changeButton = u"CommandChangeFile2"_s},
               .countLabel = u"Label13"_s,
               .countCaption = u"Number of Fiber Components on File"_s,
               .countBox = u"TextFiNumber"_s,
               .createButton = u"Command2"_s,
               .createCaption = u"Create CFI File"_s,
               .openCaption = u"Open Old CFI File"_s});

    auto* fon = new QHBoxLayout;
    fon->addWidget(kit::label(this, u"Label17"_s, u"FON (in m.r.d.)  "_s));
    QLineEdit* fonBox = kit::textBox(this, u"TextFon"_s);
    // Wide enough for about 8 characters.
    fonBox->setMaximumWidth(kit::charWidth(fonBox, 8));
    fon->addWidget(fonBox);
    fon->addWidget(kit::label(this, u"Label12"_s, u"(Can also be entered with components)"_s));
    fon->addStretch();

    // The file's symmetry and lattice: information only.
    QGroupBox* symmetry = kit::symmetryFrame(this, {.caption = u"Symmetry Information"_s, .sampleCombo = true});
    // Every widget in the symmetry frame is disabled, combos included, because the codes come from
    // the file.
    for (QWidget* control : symmetry->findChildren<QWidget*>()) control->setEnabled(false);
    QGroupBox* lattice = kit::latticeFrame(this, u"Frame6"_s, u"Lattice Parameters (Information only)"_s);
    // Only the lattice frame's line edits are disabled; its other widgets are left as built.
    for (QLineEdit* box : lattice->findChildren<QLineEdit*>()) box->setEnabled(false);

    auto* information = new QHBoxLayout;
    information->addWidget(symmetry, 0, Qt::AlignTop);
    information->addWidget(lattice, 0, Qt::AlignTop);
    // The three information frames are top-aligned, so frames of different heights line up along
    // their tops.
    information->addWidget(outputOptions(this), 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(spherical);
    layout->addWidget(fibres);
    layout->addLayout(fon);
    layout->addLayout(information);
    // The command buttons come from the base form and sit in a row beneath everything else.
    layout->addLayout(commandButtonRow(addCommandButtons()));
    kit::wireSymmetryAndLattice(this, KeepSelection::No);
    // Called last, after all controls and layouts exist.
    finishLoad();
}

}  // namespace quindol
