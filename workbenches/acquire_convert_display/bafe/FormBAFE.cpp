/*
 * Builds the BAFE form as two columns above the command buttons. The left column holds the plot
 * file, the plot selection capped at 15 with its count box, and the output device rows. The right
 * column holds the display options: pole-figure choice, sector list, data type, projection,
 * representation, contour system and plot radius. Two switches in it grey the radius box and the
 * sector list. finishLoad runs last, once every control exists.
 */
#include "acquire_convert_display/bafe/FormBAFE.h"

#include "acquire_convert_display/plotting/ContourSystem.h"
#include "acquire_convert_display/plotting/PlotFileFrame.h"
#include "forms/KeyFilters.h"
#include "forms/OptionLists.h"
#include "kit/FormParts.h"
#include "kit/OptionFrame.h"
#include "kit/OutputDevice.h"
#include "kit/PlotSelection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// The grid rows are: 0 for the pole-figure choice and sector, 1 for data type and projection, 2
// for representation and contour system, and 3 for the radius row across both columns. Rows follow
// the given index, not the order of the calls.
QGroupBox* displayFrame(QWidget* parent) {
    QGroupBox* display = kit::frame(parent, u"Frame5"_s, u"Plot Display Options"_s);
    auto* grid = new QGridLayout(display);
    QGroupBox* plots = kit::optionFrame(display, u"Frame7"_s, u"Pole Figures to Plot"_s, {{u"OptionSinglePoleFigure"_s, u"Single Pole Figure"_s}, {u"OptionSixteenPoleFigures"_s, u"Up to 16 Pole Figures"_s}});
    grid->addWidget(plots, 0, 0);

    QGroupBox* sector = kit::frame(display, u"Frame9"_s, u"Special Sector"_s);
    auto* sectorLayout = new QVBoxLayout(sector);
    QComboBox* sectors = kit::dropDownList(sector, u"ComboSectorRange"_s);
    // The list's entries are bound in ModuleBAFE to sector codes 1, 2, 3, 4 and 6, in that order.
    MiscLoadSectorRanges(sectors);
    sectorLayout->addWidget(sectors);
    grid->addWidget(sector, 0, 1);
    auto* radiusRow = new QHBoxLayout;
    radiusRow->addWidget(kit::label(display, {}, u"Plot Radius (cm)"_s));
    QLineEdit* radius = kit::textBox(display, u"TextPlotRadius"_s);
    radius->setFixedWidth(kit::charWidth(radius, 5));
    radiusRow->addWidget(radius);
    radiusRow->addStretch(1);
    grid->addLayout(radiusRow, 3, 0, 1, 2);

    grid->addWidget(kit::optionFrame(display, u"Frame2"_s, u"Data Type"_s, {{u"OptionOrientation"_s, u"Orientation"_s}, {u"OptionMisorientation"_s, u"Misorientation"_s}}),
                    1, 0);
    grid->addWidget(kit::optionFrame(display, u"Frame3"_s, u"Projection"_s, {{u"OptionEqualArea"_s, u"Equal Area"_s}, {u"OptionStereographic"_s, u"Stereographic"_s}}),
                    1, 1);
    QGroupBox* representation =
        kit::optionFrame(display, u"Frame6"_s, u"Graphical Representation"_s, {{u"OptionOtherSector"_s, u"Other Sector"_s}, {u"OptionCubicSector"_s, u"Cubic Triangle Sector"_s}});
    grid->addWidget(representation, 2, 0);
    grid->addWidget(contourSystemFrame(display), 2, 1);

    // "Up to 16 Pole Figures" draws at the fixed radius of 2 cm; the cubic sector needs no sector.
    auto* sixteen = display->findChild<QRadioButton*>(u"OptionSixteenPoleFigures"_s);
    // Choosing sixteen writes 2 into the radius box and greys it. Going back to a single figure
    // only re-enables the box and leaves 2 in it. Using radius as the context ties the
    // connection's life to the box.
    QObject::connect(sixteen, &QRadioButton::toggled, radius, [radius](bool on) {
        if (on) radius->setText(u"2"_s);
        radius->setEnabled(!on);
    });
    // The cubic triangle sector has no use for a sector range, so the list is greyed while it is
    // chosen.
    QObject::connect(display->findChild<QRadioButton*>(u"OptionCubicSector"_s), &QRadioButton::toggled, sectors,
                     [sectors](bool on) { sectors->setEnabled(!on); });
    return display;
}

QGroupBox* outputFrame(QWidget* parent) {
    QGroupBox* output = kit::frame(parent, u"Frame10"_s, u"Output"_s);
    auto* grid = new QGridLayout(output);
    // The output device rows start at grid row 0.
    kit::addOutputDeviceRows(output, grid, 0);
    return output;
}

}  // namespace

FormBAFE::FormBAFE(const kit::Declaration&)
    : kit::WorkbenchForm({.objectName = u"FormBAFE"_s,
                          .caption = u"BAFE: Contour plot of pole figures or OD sections"_s,
                          .helpContext = 66}) {
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(plotFileFrame(this));
    left->addWidget(kit::plotSelectionFrame(this, {.caption = u"Plot Selection (15 max)"_s,
                                                   .countBox = u"TextNumberofselectedPlots"_s}));
    left->addWidget(outputFrame(this));
    columns->addLayout(left);
    columns->addWidget(displayFrame(this), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    // finishLoad is called after every control is built and laid out.
    finishLoad();
}

}  // namespace quindol
