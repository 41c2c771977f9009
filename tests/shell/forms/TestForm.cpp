/*
 * Builds the dialog that the form tests work on and wires the shared form helpers into it. Tests
 * and helpers find each control by its object name, so those names must stay as set here. The
 * constructor fills the symmetry combos, connects the lattice defaults and the notation switch,
 * and installs key filters and range checks on the fields. It then sets up the 43 by 7 HKL grid,
 * clears it and attaches its cell editor. FormTest::SetUp shows and activates the dialog before
 * each test.
 */
#include "TestForm.h"

#include "forms/FormKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {

namespace {

// Puts the label in the given column and the box in the column to its right.
QLineEdit* addBox(QWidget* parent, QGridLayout* layout, const QString& name, const QString& label,
                  int row, int column = 0) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    layout->addWidget(new QLabel(label, parent), row, column);
    layout->addWidget(box, row, column + 1);
    return box;
}

}  // namespace

TestForm::TestForm(QWidget* parent) : QDialog(parent) {
    setObjectName(u"FormTEST"_s);
    setWindowTitle(u"Form helpers"_s);
    auto* layout = new QGridLayout(this);

    addBox(this, layout, u"TextTitle"_s, u"Title"_s, 0);
    addBox(this, layout, u"TextDataFile"_s, u"File [.XPE]"_s, 1)->setReadOnly(true);
    changeFile = new QPushButton(u"Change File"_s, this);
    changeFile->setObjectName(u"CommandChangeFile"_s);
    layout->addWidget(changeFile, 1, 2);

    crystal = new QComboBox(this);
    crystal->setObjectName(u"ComboCrystalSymmetry"_s);
    sample = new QComboBox(this);
    sample->setObjectName(u"ComboSampleSymmetry"_s);
    international = new QRadioButton(u"International"_s, this);
    international->setObjectName(u"OptionInternational"_s);
    schoenflies = new QRadioButton(u"Schoenflies"_s, this);
    schoenflies->setObjectName(u"OptionSchoenflies"_s);
    layout->addWidget(crystal, 2, 0);
    layout->addWidget(sample, 2, 1);
    layout->addWidget(international, 3, 0);
    layout->addWidget(schoenflies, 3, 1);

    const QStringList lattice = latticeBoxNames();
    const QStringList labels = {u"a"_s, u"b"_s, u"c"_s, u"alpha"_s, u"beta"_s, u"gamma"_s};
    // Lays out the six lattice boxes as two columns of three: i % 3 picks rows 4 to 6 and (i / 3)
    // * 2 picks column 0 or 2. For example, "beta" (i = 4) goes to row 5 with its label in column
    // 2 and its box in column 3.
    for (int i = 0; i < 6; ++i) addBox(this, layout, lattice.at(i), labels.at(i), 4 + i % 3, (i / 3) * 2);
    addBox(this, layout, u"TextITZ"_s, u"Iteration steps"_s, 7);
    addBox(this, layout, u"TextR"_s, u"Iteration Expon."_s, 8);

    grid = new QTableWidget(this);
    grid->setObjectName(u"GridHKL"_s);
    grid->setFixedSize(420, 220);
    layout->addWidget(grid, 9, 0, 1, 4);
    cellEditor = new QLineEdit(this);
    cellEditor->setObjectName(u"TextHKL"_s);

    // The form's own tables, as a workbench declares them.
    MiscLoadCrystalSymmetryOptions(0, crystal);
    MiscLoadSampleSymmetryOptions(0, sample);
    // International is checked to match the flag 0 with which both combos were just loaded.
    international->setChecked(true);
    connectLatticeDefaults(this);
    // KeepSelection::Yes is why a notation click keeps the selected position.
    connectNotationSwitch(this, KeepSelection::Yes);

    // The field names here must match the object names given to the boxes above, since the checks
    // are installed by name.
    QList<FieldCheck> checks = latticeFieldChecks();
    checks << FieldCheck{u"TextTitle"_s, KeyFilter::Text}
           << FieldCheck{u"TextITZ"_s, KeyFilter::Integer, Allowed::between(1, 50),
                         u"Enter a value between 1 and 50"_s, u"20"_s}
           << FieldCheck{u"TextR"_s, KeyFilter::Real, Allowed::between(0.1f, 10),
                         u"Enter a value between 0.1 and 10.0"_s, u"2"_s};
    installFieldChecks(this, checks);
    installSelectOnFocusEverywhere(this);

    setGridSize(grid, 43, 7);
    EditGridSetup(grid, {u"H"_s, u"K"_s, u"L"_s, u"Red."_s, u"Ovlp."_s, u"Wgt%"_s});
    // The clear leaves "0" in every data cell, which the grid tests expect wherever they set no
    // value themselves.
    EditGridClear(grid);
    // Each entry gives a first and last grid column, the values allowed there and the message line
    // shown when a value is refused. Column 1 is "H", so the first range covers H, K and L.
    GridEditor::attach(grid, cellEditor, KeyFilter::Integer,
                       {{1, 3, Allowed::between(-99, 99), u"Enter a value between -99 and 99"_s},
                        {4, 4, Allowed::oneOf({0, 1}), u"Value must be 0 or 1"_s},
                        {5, 5, Allowed::between(1, 5), u"Enter a value between 1 and 5"_s},
                        {6, 6, Allowed::between(0, 100), u"Weight must be between 0 and 100%"_s}});

    connect(changeFile, &QPushButton::clicked, this,
            [this] { MiscChangeFile(u"X??"_s, u"*.x??"_s, box("TextDataFile")); });
}

// Finds the line edit by object name through control, so a name that no child has cannot return
// one of the form's boxes.
QLineEdit* TestForm::box(const char* name) const { return control<QLineEdit>(name); }

// The test stops here if the window never becomes active, because keyboard focus and the tests
// that depend on it need an active window.
void FormTest::SetUp() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

}  // namespace quindol::testing
