/*
 * Builds the MUTA form's widgets and layout: the ODF input frame with a hint label, the rotation
 * boxes, the sample symmetry frame with Clear, and the plot output frame holding two 3×3 range
 * grids. Grid boxes are named by value index. byRow or byColumn decides which index each cell
 * gets, so sectionBoxes and freeBoxes list the boxes in value order. The constructor calls
 * finishLoad only after every control and layout exists.
 */
#include "acquire_convert_display/muta/FormMUTA.h"

#include "kit/OdfInputFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

const QStringList kRowCaptions = {u"Sections"_s, u"Pole Distance"_s, u"Azimuth"_s};
const QStringList kColumnCaptions = {u"Minimum"_s, u"Maximum"_s, u"Interval"_s};

// Box of a grid at (row, column): its position in the grid's values.
using BoxIndex = int (*)(int row, int column);
// Row-major: cell (1,2), the pole distance interval, is box 5. byColumn maps the same cell to
// 2*3+1 = 7, so the free grid's values run column by column.
int byRow(int row, int column) { return row * 3 + column; }
int byColumn(int row, int column) { return column * 3 + row; }

// Nine names, for indices 0 to 8, which is the value order both grids use.
QStringList boxNames(const QString& array) {
    QStringList names;
    for (int n = 0; n < 9; ++n) names << kit::arrayName(array, n);
    return names;
}

// Three rows of minimum, maximum and interval under a caption.
QGroupBox* rangeGrid(QWidget* parent, const QString& caption, const QString& array, BoxIndex index) {
    // Row 0 holds the column captions and column 0 the row captions, so each box sits at grid cell
    // (row+1, column+1).
    QGroupBox* group = kit::frame(parent, QString(), caption);
    auto* layout = new QGridLayout(group);
    for (int column = 0; column < 3; ++column)
        layout->addWidget(kit::label(group, QString(), kColumnCaptions.at(column)), 0, column + 1, Qt::AlignHCenter);
    for (int row = 0; row < 3; ++row) {
        layout->addWidget(kit::label(group, QString(), kRowCaptions.at(row)), row + 1, 0);
        for (int column = 0; column < 3; ++column) {
            // The box name carries the value index, not the cell, so both grids look the same
            // while their value order follows `index`.
            QLineEdit* box = kit::textBox(group, kit::arrayName(array, index(row, column)));
            box->setMaximumWidth(kit::charWidth(box, 6));
            layout->addWidget(box, row + 1, column + 1);
        }
    }
    return group;
}

}  // namespace

QStringList FormMUTA::sectionBoxes() { return boxNames(u"TextSections"_s); }
QStringList FormMUTA::freeBoxes() { return boxNames(u"TextFree"_s); }

FormMUTA::FormMUTA(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormMUTA"_s,
                          .caption = u"MUTA: Various Transformations and Output Options for ODF (One step at a time!)"_s,
                          .helpContext = 63}) {
    QGroupBox* file = kit::odfInputFrame(this, {.caption = u"File Selection"_s});
    auto* fileLayout = static_cast<QGridLayout*>(file->layout());
    // Appended in a new last row spanning every column, with no text yet.
    fileLayout->addWidget(kit::label(file, u"LabelMUTAItemp"_s, {}), fileLayout->rowCount(), 0, 1,
                          fileLayout->columnCount());

    QGroupBox* rotation = kit::boxColumnFrame(this, u"Frame7"_s, u"Rotate sample counterclockwise"_s,
                                              {{u"TextAngle1"_s, u"Rotate around Z (center)"_s},
                                               {u"TextAngle2"_s, u"Rotate around Y (top)"_s}});

    const kit::ParamFrame sample = declaration.frame(u"Frame1"_s);
    QGroupBox* symmetry = kit::frame(this, sample.name, sample.caption);
    auto* symmetryLayout = new QGridLayout(symmetry);
    // This row spans both columns, so the declared parameter rows follow below it and Clear goes
    // into a last row, in column 1.
    symmetryLayout->addWidget(kit::label(symmetry, QString(), u" (ONLY AFTER ALL ROTATIONS!)"_s), 0, 0, 1, 2);
    kit::addParamRows(symmetry, symmetryLayout, sample.params);
    QPushButton* clear = kit::button(symmetry, u"CommandClear"_s, u"Clear"_s);
    clear->setToolTip(u"Clear rotation and symmetry options"_s);
    symmetryLayout->addWidget(clear, symmetryLayout->rowCount(), 1, Qt::AlignRight);

    const kit::ParamFrame output = declaration.frame(u"Frame5_1"_s);
    QGroupBox* plot = kit::frame(this, output.name, output.caption);
    auto* plotLayout = new QVBoxLayout(plot);
    auto* lists = new QGridLayout;
    kit::addParamRows(plot, lists, output.params);
    plotLayout->addLayout(lists);
    plotLayout->addWidget(rangeGrid(plot, u"Range on Graphics File XSE (Default supplied)"_s, u"TextSections"_s, byRow));
    plotLayout->addWidget(rangeGrid(plot, u"Range on Free Format File ABC (if <> 0)"_s, u"TextFree"_s, byColumn));
    // Fixed by the derivation: the sections interval, the polar minimum and interval.
    for (int n : {2, 3, 5}) control<QLineEdit>(kit::arrayName(u"TextSections"_s, n))->setEnabled(false);

    auto* steps = new QHBoxLayout;
    steps->addWidget(rotation);
    steps->addWidget(symmetry);
    auto* left = new QVBoxLayout;
    left->addWidget(file);
    left->addLayout(steps);
    left->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(plot, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle);
    // finishLoad runs last, after every control and layout is in place.
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
