/*
 * Lays out the DRUL form in two columns. The left column holds the input file frame and a plot
 * selection frame capped at 16 plots, the right column holds the display options frame, and the
 * command row sits below. The object names given here (TextPlotMinimum, TextNumberofContours,
 * Frame2, ComboSectorRange and the rest) are the ones ModuleDRUL binds to record fields, so
 * renaming a control here breaks that binding. The cancel button is renamed CommandClose and
 * closes the form through unload.
 */
#include "acquire_convert_display/drul/FormDRUL.h"

#include "acquire_convert_display/plotting/ValueUnit.h"

#include "forms/KeyFilters.h"
#include "kit/FormParts.h"
#include "kit/OptionFrame.h"
#include "kit/PlotSelection.h"

#include <QCheckBox>
#include <QComboBox>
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

QGroupBox* inputFrame(QWidget* parent) {
    QGroupBox* input = kit::dataFileFrame(
        parent, {.frameName = u"Frame1"_s, .caption = u"Input File Selection"_s, .fileCaption = u"File [.X??]"_s});
    // The plot count goes on row 2 of the data file frame's grid, and the cast relies on that
    // frame using a QGridLayout. The box is disabled, so it shows the record's NumPoleFigures but
    // cannot be edited.
    QLineEdit* plots = kit::labelledBox(input, static_cast<QGridLayout*>(input->layout()), 2, 0, {},
                                        u"Plots in File"_s, u"TextNumberofPlots"_s);
    plots->setFixedWidth(kit::charWidth(plots, 6));
    plots->setEnabled(false);
    return input;
}

QGroupBox* displayFrame(QWidget* parent) {
    QGroupBox* display = kit::frame(parent, u"Frame5"_s, u"Plot Display Options"_s);
    auto* grid = new QGridLayout(display);
    auto* boxes = new QGridLayout;
    int row = 0;
    // Rows follow this list's order, so the unit labels placed on rows 0 and 1 sit beside Maximum
    // and Minimum. Reordering the list would move the unit labels off those boxes.
    for (const auto& [name, caption] : {std::pair{u"TextPlotMaximum"_s, u"Plot Maximum"_s},
                                         {u"TextPlotMinimum"_s, u"Plot Minimum"_s},
                                         {u"TextAzimuthalRotation"_s, u"Azimuthal Rotation (deg.)"_s},
                                         {u"TextNumberofContours"_s, u"Number of Contours below 100"_s}}) {
        QLineEdit* box = kit::labelledBox(display, boxes, row++, 0, {}, caption, name);
        box->setFixedWidth(kit::charWidth(box, 6));
    }
    // The plot limits are hundredths, as the data files' maxima and minima are.
    boxes->addWidget(hundredthsLabel(display, u"LabelMaximumUnit"_s), 0, 2);
    boxes->addWidget(hundredthsLabel(display, u"LabelMinimumUnit"_s), 1, 2);
    grid->addLayout(boxes, 0, 0);
    auto* checks = new QVBoxLayout;
    for (const auto& [name, caption] : {std::pair{u"CheckSmoothing"_s, u"Smoothing"_s},
                                         {u"CheckContours"_s, u"Contours"_s},
                                         {u"CheckLogScale"_s, u"Log Scale"_s}})
        checks->addWidget(kit::checkBox(display, name, caption));
    grid->addLayout(checks, 0, 1);
    // The buttons' order is what ModuleDRUL's codes map. Here Set to Zero, Set to Linear and
    // Linear and Symmetric store 0, 1 and 2 in NegativeCodeFlag.
    grid->addWidget(kit::optionFrame(display, u"Frame2"_s, u"Negative Values"_s,
                                     {{u"OptionSettoZero"_s, u"Set to Zero"_s},
                                      {u"OptionSettoLinear"_s, u"Set to Linear"_s},
                                      {u"OptionLinearandSymmetric"_s, u"Linear and Symmetric"_s}}),
                    1, 0);
    QGroupBox* sector = kit::frame(display, u"Frame8"_s, u"Special Sector"_s);
    QComboBox* sectors = kit::dropDownList(sector, u"ComboSectorRange"_s);
    // The item order gives indices 0 to 5, and ModuleDRUL stores the index in SectorRange: 360 is
    // 0 and cubic sector is 5.
    sectors->addItems({u"360"_s, u"180"_s, u"120"_s, u"90"_s, u"60"_s, u"cubic sector"_s});
    (new QVBoxLayout(sector))->addWidget(sectors);
    grid->addWidget(sector, 1, 1);
    // Under ModuleDRUL's codes, Equal Area stores 1 and Stereographic 2, while below, Square
    // stores 1 and Polar 0.
    grid->addWidget(kit::optionFrame(display, u"Frame3"_s, u"Projection"_s,
                                     {{u"OptionEqualArea"_s, u"Equal Area"_s}, {u"OptionStereographic"_s, u"Stereographic"_s}}),
                    2, 0);
    grid->addWidget(kit::optionFrame(display, u"Frame6"_s, u"Graphical Representation"_s,
                                     {{u"OptionSquare"_s, u"Square"_s}, {u"OptionPolar"_s, u"Polar"_s}}),
                    2, 1);
    grid->addWidget(kit::optionFrame(display, u"Frame7"_s, u"Data Type"_s,
                                     {{u"OptionOrientation"_s, u"Orientation"_s},
                                      {u"OptionMisorientation"_s, u"Misorientation (shading)"_s}}),
                    3, 0);
    return display;
}

}  // namespace

FormDRUL::FormDRUL(const kit::Declaration&)
    : kit::WorkbenchForm({.objectName = u"FormDRUL"_s,
                          .caption = u"DRUL: Color Display of Pole Figures and ODFs"_s,
                          .helpContext = 68}) {
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(inputFrame(this));
    left->addWidget(kit::plotSelectionFrame(this, {.caption = u"Plot Selection (16 max)"_s}));
    columns->addLayout(left);
    columns->addWidget(displayFrame(this), 0, Qt::AlignTop);
    CommandButtons buttons = addCommandButtons();
    // The cancel button becomes CommandClose and is connected to unload, so clicking it closes the
    // form.
    buttons.cancel->setObjectName(u"CommandClose"_s);
    connect(buttons.cancel, &QPushButton::clicked, this, &FormDRUL::unload);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(commandButtonRow(buttons));
    finishLoad();
}

}  // namespace quindol
