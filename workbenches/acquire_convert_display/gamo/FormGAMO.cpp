/*
 * Builds the GAMO form: a left column with the orientation-file frame, the hkl-file frame with its
 * lattice boxes and the orientation-data boxes, a display-options column beside it, and the
 * command buttons below. Module code finds these widgets by the object names given here
 * ("TextHKLfilename", "Text1" to "Text6", "OptionSixteenPoleFigures" and the rest), so a renamed
 * widget is no longer filled or read. The only behaviour set up here pairs the plot-count options
 * with the plot-radius box.
 */
#include "acquire_convert_display/gamo/FormGAMO.h"

#include "forms/OptionLists.h"
#include "kit/FormParts.h"
#include "kit/OptionFrame.h"
#include "kit/OutputDevice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// Width, in characters, shared by the numeric boxes so that their columns line up.
constexpr int kNumberChars = 7;

// A labelled box at (row, column) of the grid, fixed at kNumberChars characters wide.
QLineEdit* numberBox(QWidget* parent, QGridLayout* layout, int row, int column, const QString& caption,
                     const QString& name) {
    QLineEdit* box = kit::labelledBox(parent, layout, row, column, {}, caption, name);
    box->setFixedWidth(kit::charWidth(box, kNumberChars));
    return box;
}

QGroupBox* orientationFileFrame(QWidget* parent) {
    QGroupBox* input = kit::dataFileFrame(
        parent, {.frameName = u"Frame1"_s, .caption = u"Component File Selection"_s, .fileCaption = u"File [.cpt]"_s});
    // Only the caption of the change-file button made by kit::dataFileFrame changes; its object
    // name stays "CommandChangeFile".
    input->findChild<QPushButton*>(u"CommandChangeFile"_s)->setText(u"ChangeFile"_s);
    // The cast relies on kit::dataFileFrame laying its frame out on a QGridLayout. The component
    // count goes in row 2 and is disabled, because it is shown from the file and not typed.
    auto* grid = static_cast<QGridLayout*>(input->layout());
    numberBox(input, grid, 2, 0, u"Number of components"_s, u"TextTotgrain"_s)->setEnabled(false);
    return input;
}

QGroupBox* hklFileFrame(QWidget* parent) {
    // The hkl frame has the file name, its Open Old and Create New buttons, and six disabled boxes
    // that show the lattice read from the chosen file.
    QGroupBox* hkl = kit::frame(parent, u"Frame2"_s, u"HKL File (cubic, tetrag., trig., hexag., orthorh. only!)"_s);
    auto* grid = new QGridLayout(hkl);
    kit::labelledBox(hkl, grid, 0, 0, {}, u"File [.hkl]"_s, u"TextHKLfilename"_s)->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(kit::button(hkl, u"CommandChangeHKLfile"_s, u"Open Old"_s));
    buttons->addWidget(kit::button(hkl, u"Command1"_s, u"Create New"_s));
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 1);

    QGroupBox* lengths = kit::frame(hkl, u"Frame9"_s, u"Lattice parameters"_s);
    auto* lengthRows = new QGridLayout(lengths);
    auto* angleRows = new QGridLayout;
    const QStringList captions = {u"a"_s, u"b"_s, u"c"_s, u"alpha"_s, u"beta"_s, u"gamma"_s};
    for (int i = 0; i < 6; ++i) {
        // i 0 to 2 (a, b, c) go into the "Lattice parameters" group and i 3 to 5 (the angles) into
        // a bare grid owned by the hkl frame. Each lands in row i % 3, so alpha sits level with a.
        // Their names, Text1 to Text6, are the ones GAMOrefresh fills in this order.
        QWidget* owner = i < 3 ? static_cast<QWidget*>(lengths) : hkl;
        numberBox(owner, i < 3 ? lengthRows : angleRows, i % 3, 0, captions.at(i), u"Text"_s + QString::number(i + 1))
            ->setEnabled(false);
    }
    auto* lattice = new QHBoxLayout;
    lattice->addWidget(lengths);
    lattice->addLayout(angleRows);
    lattice->addStretch(1);
    // The lengths group and the angle column share row 2 and span both grid columns.
    grid->addLayout(lattice, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return hkl;
}

QGroupBox* orientationDataFrame(QWidget* parent) {
    QGroupBox* data = kit::frame(parent, u"Frame4"_s, u"Orientation Data (File *.CPT)"_s);
    auto* grid = new QGridLayout(data);
    grid->addWidget(kit::label(data, {}, u"Euler Convention"_s), 0, 0);
    QComboBox* euler = kit::dropDownList(data, u"ComboEuler"_s);
    MiscLoadEulerOptions(2, euler);
    grid->addWidget(euler, 0, 1);
    int row = 1;
    // The five boxes take rows 1 to 5 in this order, under the Euler row. Their object names are
    // the keys that the module's parameter list binds to record fields.
    for (const auto& [name, caption] : {std::pair{u"Textnskip"_s, u"Number to skip"_s},
                                         {u"Textngrain"_s, u"Number in one  plot"_s},
                                         {u"Textwgtmin"_s, u"Minimum weight (1)"_s},
                                         {u"Texticel"_s, u"Number for single orientation"_s},
                                         {u"Textiwcode"_s, u"Weight index (for size)     0: same"_s}})
        numberBox(data, grid, row++, 0, caption, name);
    grid->setColumnStretch(2, 1);
    return data;
}

// "Single Pole Figure" draws at a radius of the user's choice (8 cm to begin with), the series
// at the fixed radius of 2 cm.
QGroupBox* plotCountFrame(QWidget* parent) {
    QGroupBox* plots = kit::optionFrame(parent, u"Frame7"_s, u"Number of Pole Figures "_s,
                                        {{u"OptionSinglePoleFigure"_s, u"Single Pole Figure"_s},
                                         {u"OptionSixteenPoleFigures"_s, u"Up to 16 Pole Figures"_s}});
    auto* radiusRow = new QHBoxLayout;
    radiusRow->addWidget(kit::label(plots, {}, u"Plot Radius (cm)"_s));
    QLineEdit* radius = kit::textBox(plots, u"TextPlotRadius"_s);
    radius->setFixedWidth(kit::charWidth(radius, 5));
    radiusRow->addWidget(radius);
    radiusRow->addStretch(1);
    // The cast relies on kit::optionFrame laying its buttons out on a QVBoxLayout; the radius row
    // goes below them.
    static_cast<QVBoxLayout*>(plots->layout())->addLayout(radiusRow);
    // toggled fires for the button being unchecked as well as for the one being checked. Returning
    // when `on` is false lets only the newly checked option act, so the two handlers never fight
    // over the box.
    QObject::connect(plots->findChild<QRadioButton*>(u"OptionSinglePoleFigure"_s), &QRadioButton::toggled, radius,
                     [radius](bool on) {
                         if (!on) return;
                         radius->setEnabled(true);
                         radius->setText(u"8"_s);
                     });
    QObject::connect(plots->findChild<QRadioButton*>(u"OptionSixteenPoleFigures"_s), &QRadioButton::toggled, radius,
                     [radius](bool on) {
                         if (!on) return;
                         radius->setText(u"2"_s);
                         // In the series the radius is shown as 2 and locked; the user cannot type
                         // a value there.
                         radius->setEnabled(false);
                     });
    return plots;
}

// The display column holds the output-device rows, the sample-symmetry list, the plot count with
// its radius, the projection and the sector range.
QGroupBox* displayFrame(QWidget* parent) {
    QGroupBox* display = kit::frame(parent, u"Frame5"_s, u"Plot Display Options"_s);
    auto* layout = new QVBoxLayout(display);
    auto* output = new QGridLayout;
    kit::addOutputDeviceRows(display, output, 0, {.deviceCaption = u"Output Device"_s, .portCaption = u"Output Port "_s});
    layout->addLayout(output);

    QGroupBox* symmetry = kit::frame(display, u"Frame8"_s, u"Impose Sample Symmetry"_s);
    QComboBox* samples = kit::dropDownList(symmetry, u"ComboSampleSymmetry"_s);
    // The item order fixes the index that each symmetry choice has in the list.
    samples->addItems({u"No symmetry"_s, u"2-fold axis on Z"_s, u"Y-mirror (EW)"_s, u"X, Y and Z mirror"_s,
                       u"Cubic inverse pole figure"_s});
    (new QVBoxLayout(symmetry))->addWidget(samples);
    layout->addWidget(symmetry);

    layout->addWidget(plotCountFrame(display));
    layout->addWidget(kit::optionFrame(display, u"Frame3"_s, u"Projection"_s,
                                       {{u"OptionEqualArea"_s, u"Equal Area"_s}, {u"OptionStereographic"_s, u"Stereographic"_s}}));
    // Full Range and Reduced Sector are the first and second buttons; the module's parameter list
    // maps them, in that order, to codes 0 and 1.
    QGroupBox* sector = kit::optionFrame(display, u"Frame6"_s, u"Sector Range"_s,
                                         {{u"OptionFullSector"_s, u"Full Range"_s}, {u"OptionReducedSector"_s, u"Reduced Sector"_s}});
    sector->layout()->addWidget(kit::label(sector, {}, u"(For Sample Symmetry)"_s));
    layout->addWidget(sector);
    layout->addStretch(1);
    return display;
}

}  // namespace

FormGAMO::FormGAMO(const kit::Declaration&)
    : kit::WorkbenchForm({.objectName = u"FormGAMO"_s,
                          .caption = u"GAMO: Plot of Pole Figures with Individual Orientations"_s,
                          .helpContext = 70}) {
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(orientationFileFrame(this));
    left->addWidget(hklFileFrame(this));
    left->addWidget(orientationDataFrame(this));
    columns->addLayout(left);
    columns->addWidget(displayFrame(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    // finishLoad comes last, once every widget and layout is in place.
    finishLoad();
}

}  // namespace quindol
