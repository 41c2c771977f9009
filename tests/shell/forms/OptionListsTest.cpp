/*
 * Checks the procedures that fill combo boxes and text boxes with fixed option lists, entry by
 * entry. It also checks whether they clear old entries and what they select. A null combo must set
 * shell().ErrorFlag to -1 and show a critical box. The fixture provides a working directory, the
 * fake UI that records boxes, and one combo reused across cases.
 */
#include "forms/OptionLists.h"

#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace quindol {
namespace {

QStringList entries(const QComboBox& combo) {
    QStringList list;
    for (int i = 0; i < combo.count(); ++i) list << combo.itemText(i);
    return list;
}

class OptionLists : public ::testing::Test {
protected:
    testing::TempWorkDir work;
    testing::FakeUi fake;
    QComboBox combo;
};

// A left-over entry and an ErrorFlag of -1 are set before each load, so the test shows that
// loading replaces the list, selects index 0 and sets the flag to 0. Flag 0 gives International
// symbols and any other flag tested gives Schoenflies. The International sample list has a blank
// fourth entry where the Schoenflies list has "C4".
TEST_F(OptionLists, SymmetryListsInBothNotationsSelectTheFirstEntry) {
    const struct {
        void (*load)(int, QComboBox*);
        int flag;
        QStringList symbols;
    } cases[] = {
        {MiscLoadCrystalSymmetryOptions, 0,
         {u"1"_s, u"2"_s, u"222"_s, u"4"_s, u"422"_s, u"232"_s, u"432"_s, u"3"_s, u"32"_s, u"6"_s, u"622"_s}},
        {MiscLoadCrystalSymmetryOptions, 1,
         {u"C1"_s, u"C2"_s, u"D2"_s, u"C4"_s, u"D4"_s, u"T"_s, u"O"_s, u"C3"_s, u"D3"_s, u"C6"_s, u"D6"_s}},
        {MiscLoadSampleSymmetryOptions, 0, {u"1"_s, u"2"_s, u"222"_s, u" "_s}},
        {MiscLoadSampleSymmetryOptions, 7, {u"C1"_s, u"C2"_s, u"D2"_s, u"C4"_s}},
    };
    for (const auto& c : cases) {
        combo.addItem(u"left over"_s);
        combo.setCurrentIndex(0);
        shell().ErrorFlag = -1;
        c.load(c.flag, &combo);
        EXPECT_EQ(entries(combo), c.symbols);
        EXPECT_EQ(combo.currentIndex(), 0);
        EXPECT_EQ(shell().ErrorFlag, 0);
    }
}

// MiscLoadEulerOptions appends and selects nothing. After variant 3 gives 4 entries, variant 2
// adds 5 more, for 9 in all. eulerConventionEntries returns its own lists, whose spelling differs
// from the combo entries, for example "phi1,PHI,phi2".
TEST_F(OptionLists, EulerVariantsAddWithoutClearingOrSelecting) {
    MiscLoadEulerOptions(3, &combo);
    EXPECT_EQ(entries(combo), (QStringList{u"Roe/Matthies (alpha,beta,gamma)"_s, u"Bunge (phi1, PHI, phi2)"_s,
                                           u"Canova (omega,theta,phi)"_s, u"Kocks (PSI,THETA,PHI)"_s}));
    EXPECT_EQ(combo.currentIndex(), -1);

    MiscLoadEulerOptions(2, &combo);
    EXPECT_EQ(combo.count(), 9);
    EXPECT_EQ(combo.itemText(8), u"Spherical Coord."_s);

    EXPECT_EQ(eulerConventionEntries(0),
              (QStringList{u"Roe/Matthies (alpha,beta,gamma)"_s, u"Matthies oblique (sigma)"_s,
                           u"Bunge (phi1,PHI,phi2)"_s, u"Kocks (PSI,THETA,PHI)"_s, u"Kocks oblique (nu)"_s,
                           u"Canova (omega,theta,phi)"_s, u"Axis/Angle (phi,theta,omega)"_s}));
    EXPECT_EQ(eulerConventionEntries(1).last(), u"Axis-angle (phi,theta,omega)"_s);
    EXPECT_EQ(eulerConventionEntries(1).size(), 5);
}

// The lambdas capture nothing, so they convert to the plain function pointers that the table
// holds.
TEST_F(OptionLists, ListProceduresReportAMissingComboUnderTheirNames) {
    const struct {
        void (*load)();
        QString title;
    } cases[] = {
        {[] { MiscLoadCrystalSymmetryOptions(0, nullptr); }, u"MiscLoadCrystalSymmetryOptions"_s},
        {[] { MiscLoadSampleSymmetryOptions(0, nullptr); }, u"MiscLoadSampleSymmetryOptions"_s},
        {[] { MiscLoadEulerOptions(0, nullptr); }, u"MiscLoadEulerOptions"_s},
    };
    for (const auto& c : cases) {
        fake.boxes.clear();
        shell().ErrorFlag = 0;
        c.load();
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes.first().title, c.title);
        EXPECT_EQ(fake.boxes.first().icon, MsgIcon::Critical);
    }
}

// Each Euler position gives exactly two section types, replacing the previous ones, with the first
// selected. Positions 3 and 4 give the same pair.
TEST_F(OptionLists, SectionTypesFollowTheEulerPosition) {
    QComboBox euler;
    MiscLoadEulerOptions(0, &euler);
    const QStringList expected[] = {
        {u"gamma-beta (crystal)"_s, u"alpha-beta (sample)"_s},
        {u"kappa-beta (crystal)"_s, u"alpha-beta (sample)"_s},
        {u"phi2-PHI (crystal)"_s, u"phi1-PHI (sample)"_s},
        {u"phi-THETA (crystal)"_s, u"PSI-THETA (sample)"_s},
        {u"phi-THETA (crystal)"_s, u"PSI-THETA (sample)"_s},
        {u"phi-theta (crystal)"_s, u"omega-theta (sample)"_s},
        {u"omega "_s, u"      "_s},
    };
    for (int position = 0; position < 7; ++position) {
        euler.setCurrentIndex(position);
        MiscLoadSectionTypes(&combo, &euler);
        EXPECT_EQ(entries(combo), expected[position]) << position;
        EXPECT_EQ(combo.currentIndex(), 0);
    }
}

// These loads drop the left-over entry and leave nothing selected. For MiscLoadPlotterPorts, 1
// gives the single file entry and 0 gives the three ports.
TEST_F(OptionLists, PlotListsReplaceTheirEntriesAndSelectNothing) {
    const struct {
        void (*load)(QComboBox*);
        QStringList expected;
    } cases[] = {
        {MiscLoadSectionSymmetryOptions,
         {u"No symmetry imposed"_s, u"2-fold in Z (Normal)"_s, u"2-fold in X (Horizontal)"_s,
          u"Orthorhombic, 222"_s, u"Axial around Z (Normal)"_s}},
        {MiscLoadOutputDevices,
         {u"HP Laser Jet"_s, u"HP Ink Jet"_s, u"BW Postscript Printer"_s, u"VGA monitor (for check only)"_s,
          u"BW EPS on File (fn.eps)"_s, u"BW PS on File (fn.ps)"_s}},
        {[](QComboBox* c) { MiscLoadPlotterPorts(c, 1); }, {u"File / Monitor"_s}},
        {[](QComboBox* c) { MiscLoadPlotterPorts(c, 0); }, {u"LPT1"_s, u"LPT2"_s, u"LPT3"_s}},
        {MiscLoadSectorRanges, {u"360"_s, u"180"_s, u"120"_s, u"90"_s, u"60"_s}},
    };
    for (const auto& c : cases) {
        combo.clear();
        combo.addItem(u"left over"_s);
        c.load(&combo);
        EXPECT_EQ(entries(combo), c.expected);
        EXPECT_EQ(combo.currentIndex(), -1);
    }
}

TEST_F(OptionLists, ContourLevelsFillTwentyBoxes) {
    // The boxes have no parent widget, so unique_ptr owns and deletes them.
    std::vector<std::unique_ptr<QLineEdit>> owned;
    QList<QLineEdit*> boxes;
    for (int i = 0; i < 20; ++i) {
        owned.push_back(std::make_unique<QLineEdit>());
        boxes << owned.back().get();
    }
    // Mode 0 fills steps of 20, from 20 in the first box to 400 in the twentieth.
    MiscLoadContourLevels(0, boxes);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(boxes[i]->text(), QString::number(20 * (i + 1)));

    // Mode 1 fills 17 levels and leaves "0" in the last three boxes.
    MiscLoadContourLevels(1, boxes);
    const QStringList logarithmic = {u"50"_s,   u"70"_s,   u"100"_s,  u"140"_s,   u"200"_s,   u"282"_s, u"400"_s,
                                     u"565"_s,  u"800"_s,  u"1131"_s, u"1600"_s,  u"2263"_s,  u"3200"_s, u"4625"_s,
                                     u"6400"_s, u"12400"_s, u"24800"_s, u"0"_s,   u"0"_s,     u"0"_s};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(boxes[i]->text(), logarithmic[i]) << i;
}

}  // namespace
}  // namespace quindol
