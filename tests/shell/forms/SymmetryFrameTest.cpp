/*
 * Checks the symmetry part of TestForm. The notation radio buttons reload both symmetry combos in
 * the other notation, and the crystal symmetry code sets the texts and enabled state of the six
 * lattice boxes. LatticeState snapshots those boxes in latticeBoxNames order and compares them
 * with the defaulted equality operator.
 */
#include "TestForm.h"

#include "forms/LatticeFields.h"
#include "forms/NotationSwitch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using SymmetryFrame = FormTest;

struct LatticeState {
    QStringList texts;
    QList<bool> enabled;
    bool operator==(const LatticeState&) const = default;
};

LatticeState lattice(const TestForm& form) {
    LatticeState state;
    for (const QString& name : latticeBoxNames()) {
        const auto* box = form.findChild<QLineEdit*>(name);
        state.texts << box->text();
        state.enabled << box->isEnabled();
    }
    return state;
}

void fillLattice(TestForm& form, const QStringList& texts) {
    const QStringList names = latticeBoxNames();
    // Expects latticeBoxNames to name at least six boxes and texts to hold six strings.
    for (int i = 0; i < 6; ++i) form.findChild<QLineEdit*>(names[i])->setText(texts[i]);
}

// The form connects its notation switch with KeepSelection::Yes, so a click keeps the index: "432"
// at index 6 becomes "O". The sample combo is reloaded along with the crystal combo.
TEST_F(SymmetryFrame, SwitchingNotationKeepsThePositionOnFormsThatKeepIt) {
    form.crystal->setCurrentIndex(6);
    ASSERT_EQ(form.crystal->currentText(), u"432"_s);

    form.schoenflies->click();
    EXPECT_EQ(form.crystal->currentText(), u"O"_s);
    EXPECT_EQ(form.crystal->itemText(0), u"C1"_s);
    EXPECT_EQ(form.sample->itemText(3), u"C4"_s);

    form.international->click();
    EXPECT_EQ(form.crystal->currentText(), u"432"_s);
    EXPECT_EQ(form.sample->itemText(3), u" "_s);
}

// With KeepSelection::No both combos go back to index 0 in the new notation.
TEST_F(SymmetryFrame, SwitchingWithoutKeepingGoesBackToTheFirstEntries) {
    form.crystal->setCurrentIndex(9);
    form.sample->setCurrentIndex(2);
    MiscSwitchNotation(Notation::Schoenflies, form.crystal, form.sample, KeepSelection::No);
    EXPECT_EQ(form.crystal->currentText(), u"C1"_s);
    EXPECT_EQ(form.sample->currentText(), u"C1"_s);
}

// Boxes are disabled and filled with unequal values first, so each case shows which values a code
// overwrites and which boxes it enables. Codes 1 and 12 keep every value and enable all six, codes
// 6 and 7 fix all six, and codes 8 to 11 set gamma to 120.
TEST_F(SymmetryFrame, EachCrystalCodeFixesItsLatticeBoxes) {
    const QStringList free = {u"2"_s, u"3"_s, u"4"_s, u"80"_s, u"85"_s, u"95"_s};
    const struct {
        int code;
        QStringList texts;
        QList<bool> enabled;
    } cases[] = {
        {1, free, {true, true, true, true, true, true}},
        {2, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"95"_s}, {true, true, true, false, false, true}},
        {3, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"90"_s}, {true, true, true, false, false, false}},
        {4, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"90"_s}, {true, true, true, false, false, false}},
        {5, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"90"_s}, {true, true, true, false, false, false}},
        {6, {u"1"_s, u"1"_s, u"1"_s, u"90"_s, u"90"_s, u"90"_s}, {false, false, false, false, false, false}},
        {7, {u"1"_s, u"1"_s, u"1"_s, u"90"_s, u"90"_s, u"90"_s}, {false, false, false, false, false, false}},
        {8, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"120"_s}, {true, true, true, false, false, false}},
        {9, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"120"_s}, {true, true, true, false, false, false}},
        {10, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"120"_s}, {true, true, true, false, false, false}},
        {11, {u"2"_s, u"3"_s, u"4"_s, u"90"_s, u"90"_s, u"120"_s}, {true, true, true, false, false, false}},
        {12, free, {true, true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        MiscLatticeDisable(&form);
        fillLattice(form, free);
        MiscLatticeDefaults(&form, c.code);
        EXPECT_EQ(lattice(form), (LatticeState{c.texts, c.enabled})) << "code " << c.code;
    }
}

TEST_F(SymmetryFrame, CubicChoiceFillsAndDisablesAndCodeOneFreesThemUnchanged) {
    fillLattice(form, {u"2"_s, u"3"_s, u"4"_s, u"80"_s, u"85"_s, u"95"_s});
    // Selecting an entry runs the lattice defaults through the connection made by
    // connectLatticeDefaults.
    form.crystal->setCurrentIndex(6);  // "432", code 7
    const QStringList cubic = {u"1"_s, u"1"_s, u"1"_s, u"90"_s, u"90"_s, u"90"_s};
    EXPECT_EQ(lattice(form), (LatticeState{cubic, {false, false, false, false, false, false}}));

    // Code 1 enables the boxes again but keeps the cubic values that were written before.
    form.crystal->setCurrentIndex(0);  // code 1
    EXPECT_EQ(lattice(form), (LatticeState{cubic, {true, true, true, true, true, true}}));
}

TEST_F(SymmetryFrame, LatticeDisableDisablesAllSix) {
    MiscLatticeDisable(&form);
    EXPECT_EQ(lattice(form).enabled, (QList<bool>{false, false, false, false, false, false}));
}

}  // namespace
}  // namespace quindol::testing
