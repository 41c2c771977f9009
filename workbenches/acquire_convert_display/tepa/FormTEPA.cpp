/*
 * Builds the TEPA form. The raw-data frame carries a disabled grid-type box. Two option frames,
 * built from the declaration's Frame1 and Frame3, share one grid cell, and the hexagonal one
 * starts hidden. The pole-figure table goes in Frame2, and the command buttons go last. Each
 * option frame takes its parameters by control name, but lays out the sector boxes and the
 * rotation file itself.
 */
#include "acquire_convert_display/tepa/FormTEPA.h"

#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// This is a linear search, and the first match wins. A name not in the frame yields a
// default-constructed Param.
kit::Param param(const kit::ParamFrame& frame, const QString& control) {
    for (const kit::Param& p : frame.params)
        if (p.control == control) return p;
    return {};
}

// The 5 x 5 options: the sector's first and last azimuth share one caption.
QGroupBox* fiveByFiveFrame(QWidget* parent, const kit::ParamFrame& options) {
    QGroupBox* group = kit::frame(parent, options.name, options.caption);
    auto* layout = new QGridLayout(group);
    kit::addParamRows(group, layout, {param(options, u"CheckNormalize5x5"_s), param(options, u"TextSmoothing5x5"_s)});
    // rowCount is taken after the first rows are added. The caption goes on this row, and the
    // sector boxes on the next.
    const int row = layout->rowCount();
    // TextMin's caption labels both the TextMin and TextMax boxes.
    layout->addWidget(kit::label(group, {}, param(options, u"TextMin"_s).caption), row, 0, 1, 2);
    auto* sector = new QHBoxLayout;
    for (const QString& name : {u"TextMin"_s, u"TextMax"_s}) {
        QLineEdit* box = kit::textBox(group, name);
        // Both sector boxes take the frame's boxChars width.
        box->setMaximumWidth(kit::charWidth(box, options.boxChars));
        sector->addWidget(box);
    }
    sector->addStretch(1);
    layout->addLayout(sector, row + 1, 0, 1, 2);
    // The filter row is added after the sector rows, so it comes below them.
    kit::addParamRows(group, layout, {param(options, u"TextFilter"_s)});
    return group;
}

// The hexagonal options: the rotation file's box, under its caption, is set by its Change File only.
QGroupBox* hexagonalFrame(QWidget* parent, const kit::ParamFrame& options) {
    QGroupBox* group = kit::frame(parent, options.name, options.caption);
    auto* layout = new QGridLayout(group);
    kit::addParamRows(group, layout,
                      {param(options, u"CheckNormalizeHex"_s), param(options, u"TextSmoothingHex"_s),
                       param(options, u"CheckRotate"_s)});
    const int row = layout->rowCount();
    // The rotation file's caption spans both columns above its box.
    layout->addWidget(kit::label(group, {}, param(options, u"TextRotFile"_s).caption), row, 0, 1, 2);
    auto* file = new QHBoxLayout;
    QLineEdit* box = kit::textBox(group, u"TextRotFile"_s);
    box->setEnabled(false);
    file->addWidget(box, 1);
    file->addWidget(kit::button(group, u"CommandRotFile"_s, u"Change File"_s));
    layout->addLayout(file, row + 1, 0, 1, 2);
    return group;
}

}  // namespace

FormTEPA::FormTEPA(const kit::Declaration& declaration, const kit::PoleFigureTable& table)
    : kit::WorkbenchForm({.objectName = u"FormTEPA"_s,
                          .caption = u"TEPA: Correction on Reflection Pole Figures"_s,
                          .helpContext = 23}) {
    QGroupBox* data = kit::dataFileFrame(this, {.caption = u"Raw Data File"_s, .fileCaption = u"File [.?PR]"_s});
    QLineEdit* gridType =
        kit::labelledBox(data, static_cast<QGridLayout*>(data->layout()), 2, 0, {}, u"Grid Type :"_s, u"TextGridtype"_s);
    // The grid type is shown only; it follows the data file.
    gridType->setEnabled(false);
    gridType->setMaximumWidth(kit::charWidth(gridType, 12));

    // Only the frame of the data's grid type is shown; both take the same place.
    QGroupBox* fiveByFive = fiveByFiveFrame(this, declaration.frame(u"Frame1"_s));
    QGroupBox* hexagonal = hexagonalFrame(this, declaration.frame(u"Frame3"_s));
    // place is the larger of the two size hints in each dimension. Traced: 300x200 and 260x240
    // give 300x240. Fixing both frames to it keeps the form from resizing when they are swapped.
    const QSize place = fiveByFive->sizeHint().expandedTo(hexagonal->sizeHint());
    auto* options = new QGridLayout;
    for (QGroupBox* frame : {fiveByFive, hexagonal}) {
        frame->setFixedSize(place);
        // Both frames go in cell (0, 0), so whichever one is visible takes the same place.
        options->addWidget(frame, 0, 0);
    }
    // The 5 x 5 frame is the one shown at first.
    hexagonal->hide();

    QGroupBox* hkl = kit::frame(
        this, u"Frame2"_s,
        u"HKL Data (default assumes that defocusing and background  files are in data directory)"_s);
    // The table is built from the given PoleFigureTable and kept in GridHKLData.
    GridHKLData = kit::poleFigureTable(hkl, table);
    (new QVBoxLayout(hkl))->addWidget(GridHKLData);

    auto* upper = new QHBoxLayout;
    // A stretch of 1 gives any extra width to the data frame, not the options.
    upper->addWidget(data, 1);
    upper->addLayout(options);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(hkl);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    // This is called after every frame and the button row are laid out.
    finishLoad();
}

}  // namespace quindol
