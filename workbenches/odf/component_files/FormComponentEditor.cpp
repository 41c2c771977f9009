/*
 * Builds the component editor window from a ComponentEditorTable: a file frame whose change button
 * reads "Create", a settings column of lattice, symmetry and global parameters, and the component
 * grid with its integer cell editor. Only layout and cell checks are set up here. ComponentEditor
 * connects the commands after construction, and on each Load it fills the headers and sizes the
 * columns.
 */
#include "odf/component_files/FormComponentEditor.h"

#include "forms/GridCells.h"
#include "forms/GridEditor.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// Angles -360 to 360, weight and width 0 to 100 (percent), as the cell editor checks them.
QList<CellCheck> componentCellChecks(int angleColumns) {
    // Each check covers an inclusive column range: columns 1 to angleColumns take angles, the next
    // one the weight, the last one the FWHM. Column 0 holds the row number and gets no check.
    const QString angleMessage = u"Enter a value between "_s + kit::messageNumber(-360) + u" and "_s +
                                 kit::messageNumber(360);
    return {{1, angleColumns, Allowed::between(-360, 360), angleMessage},
            {angleColumns + 1, angleColumns + 1, Allowed::between(0, 100), u"Weight must be between 0 and 100%"_s},
            {angleColumns + 2, angleColumns + 2, Allowed::between(0, 100), u"Width must be between 0 and 100%"_s}};
}

QTableWidget* componentGrid(QWidget* parent, const ComponentEditorTable& table) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(u"GridComponent"_s);
    // One row-number column, the angle columns, then weight and FWHM, so 3 angle columns give 6
    // grid columns.
    const int cols = table.angleColumns + 3;
    // Row 0 is the header row, so rows 1 to 25 hold the components.
    setGridSize(grid, kMaxComponents + 1, cols);
    GridEditor::attach(grid, kit::textBox(parent, u"TextComponent"_s), KeyFilter::Integer,
                       componentCellChecks(table.angleColumns));
    // Wide enough for "-360" in each of the 1.5-unit columns: w units of 40 pixels.
    const int rowHeight = grid->fontMetrics().height() + 6;
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The width is divisor units of 40 pixels plus 325 twips. Load subtracts the same 325 before
    // dividing by the divisor, so each unit comes back as about 40 pixels. The height shows the
    // header and 10 rows; the others are reached with the always-on vertical scroll bar.
    grid->setFixedSize(twipsToPixels(table.widthDivisor * pixelsToTwips(40) + 325) + 2 * grid->frameWidth(),
                       rowHeight * 11 + 2 * grid->frameWidth());
    return grid;
}

// The Euler combo box is handed back through euler so the constructor can store it in ComboEuler.
// The three text boxes are found by name later.
QGroupBox* globalParameters(QWidget* parent, QComboBox** euler) {
    QGroupBox* group = kit::frame(parent, u"Frame6"_s, u"Global Parameters"_s);
    auto* layout = new QGridLayout(group);
    layout->addWidget(kit::label(group, {}, u"Euler Convention"_s), 0, 0);
    *euler = kit::dropDownList(group, u"ComboEuler"_s);
    layout->addWidget(*euler, 0, 1);
    kit::labelledBox(group, layout, 1, 0, {}, u"FON (random component, m.r.d.)"_s, u"Textfon"_s);
    kit::labelledBox(group, layout, 2, 0, {}, u"Default FWHM (deg)"_s, u"Textstand"_s);
    kit::labelledBox(group, layout, 3, 0, {}, u"Minimum Weight"_s, u"Textweighmi"_s);
    return group;
}

}  // namespace

FormComponentEditor::FormComponentEditor(ComponentEditorKind kind)
    : kit::WorkbenchForm({.objectName = componentEditorTable(kind).formName,
                          .caption = componentEditorTable(kind).caption,
                          .helpContext = 44}) {
    const ComponentEditorTable& table = componentEditorTable(kind);
    QGroupBox* file = kit::dataFileFrame(this, {.caption = table.fileFrameCaption, .fileCaption = table.fileCaption});
    // Here the file frame's change button makes a new file; the module connects it to MiscNewFile.
    file->findChild<QPushButton*>(u"CommandChangeFile"_s)->setText(u"Create"_s);

    auto* settings = new QVBoxLayout;
    settings->addWidget(kit::latticeFrame(this, u"Frame3"_s));
    settings->addWidget(kit::symmetryFrame(this, {.caption = u"Crystal and Sample Symmetry"_s, .sampleCombo = true}));
    settings->addWidget(globalParameters(this, &ComboEuler));
    settings->addStretch();

    QGroupBox* components = kit::frame(this, u"Frame2"_s, table.tableCaption);
    auto* componentLayout = new QVBoxLayout(components);
    componentLayout->addWidget(kit::label(components, u"Label10"_s, table.tablePrompt));
    GridComponent = componentGrid(components, table);
    componentLayout->addWidget(GridComponent);

    auto* middle = new QHBoxLayout;
    middle->addLayout(settings);
    middle->addWidget(components, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addLayout(middle);
    CommandButtons buttons = addCommandButtons(u"Cancel"_s);
    buttons.run->setText(u"OK"_s);
    layout->addLayout(commandButtonRow(buttons));
    finishLoad();
}

}  // namespace quindol
