// The overlaps dialog of the DOSA workbench, opened from the form's Overlaps button.
#include "DosaFixture.h"

#include "forms/GridCells.h"
#include "odf/overlaps/FormOVERLAPS.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Every test starts with FormDOSA loaded from the demonstration file.
class OverlapsDialog : public DosaTest {
protected:
    void SetUp() override {
        DosaTest::SetUp();
        load();
    }

    // Opens the dialog from FormDOSA and runs `script` while it is shown.
    void openOverlaps(std::function<void(FormOVERLAPS&)> script) {
        // The script is registered before the click because the dialog runs modally inside the
        // click. Visibility is sampled while it is shown and again after the script.
        display.whileShown(u"FormOVERLAPS"_s, [this, script](QDialog& dialog) {
            dosaWasVisible = form().isVisible();
            script(static_cast<FormOVERLAPS&>(dialog));
            dialogStaysOpen = dialog.isVisible();
        });
        click(u"CommandOverlaps"_s);
    }

    // Grid row 0 and column 0 are headers, hence the +1 offsets; each row gives h, k, l and weight
    // in percent.
    static void fillRows(FormOVERLAPS& dialog, const QList<QStringList>& rows) {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 4; ++c) setGridText(dialog.GridHKL, r + 1, c + 1, rows[r][c]);
    }

    bool dosaWasVisible = true;
    bool dialogStaysOpen = false;
};

// Weights of 60 and 40 percent are stored as 0.6 and 0.4 in the slots of pole figure 1 (111).
// FormDOSA is hidden while the dialog is shown, comes back non-modal afterwards, and marks row 0
// as overlapped.
TEST_F(OverlapsDialog, SixtyAndFortyPercentAreStoredAsFractionsAndUnderlineTheRow) {
    openOverlaps([this](FormOVERLAPS& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"DOSA OverLaps"_s);
        EXPECT_EQ(dialog.ComboHKL->currentText(), u"111"_s);
        EXPECT_EQ(dialog.LabelOverLaps->text(), u"Enter 2-6 HKL subsets for each HKL 111"_s);
        EXPECT_EQ(gridText(dialog.GridHKL, 0, 4), u"Wgt%"_s);
        // Row 6 is the last, matching the limit of six subsets named in the label.
        EXPECT_EQ(gridText(dialog.GridHKL, 6, 0), u"6"_s);
        EXPECT_EQ(gridText(dialog.GridHKL, 1, 1), u"0"_s);
        fillRows(dialog, {{u"1"_s, u"1"_s, u"1"_s, u"60"_s}, {u"1"_s, u"-1"_s, u"1"_s, u"40"_s}});
        dialog.CommandOK->click();
    });

    EXPECT_FALSE(dosaWasVisible);
    EXPECT_FALSE(dialogStaysOpen);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().windowModality(), Qt::NonModal);
    EXPECT_TRUE(fake.boxes.isEmpty());
    const DatasetRecord& r = dosaRecord();
    EXPECT_EQ(r.NumOverlaps[1], 2);
    EXPECT_EQ(r.OverlapK[1][2], -1);
    EXPECT_FLOAT_EQ(r.OverlapWeight[1][1], 0.6f);
    EXPECT_FLOAT_EQ(r.OverlapWeight[1][2], 0.4f);
    EXPECT_TRUE(form().isOverlapped(0));
    EXPECT_FALSE(form().isOverlapped(1));
}

// 60 + 30 = 90 is refused with one box and one beep. The dialog stays open and the record is
// untouched until Cancel.
TEST_F(OverlapsDialog, WeightsNotAddingToHundredKeepTheDialogOpenAndTheRecord) {
    openOverlaps([this](FormOVERLAPS& dialog) {
        fillRows(dialog, {{u"1"_s, u"1"_s, u"1"_s, u"60"_s}, {u"1"_s, u"-1"_s, u"1"_s, u"30"_s}});
        dialog.CommandOK->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, u"QUINDOL"_s);
        EXPECT_EQ(fake.boxes[0].text, u"The HKL weights must add to 100%."_s);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_EQ(dosaRecord().NumOverlaps[1], 1);
        EXPECT_FALSE(form().isOverlapped(0));
        dialog.CommandCancel->click();
    });
    // Cancelled after the refusal: the refused set is not kept, and FormDOSA is back.
    EXPECT_FALSE(dialogStaysOpen);
    EXPECT_EQ(dosaRecord().NumOverlaps[1], 1);
    EXPECT_FALSE(form().isOverlapped(0));
    EXPECT_TRUE(form().isVisible());
}

// The test first marks two overlaps and row 0 as overlapped. The 000 row leaves only one
// reflection, so OK is refused, closes the dialog and resets the row to one reflection, no longer
// overlapped.
TEST_F(OverlapsDialog, FewerThanTwoReflectionsAreRefusedAndTheDialogCloses) {
    dosaRecord().NumOverlaps[1] = 2;
    form().setOverlapped(0, true);
    openOverlaps([](FormOVERLAPS& dialog) {
        fillRows(dialog, {{u"0"_s, u"0"_s, u"0"_s, u"60"_s}, {u"2"_s, u"0"_s, u"0"_s, u"100"_s}});
        dialog.CommandOK->click();
    });
    EXPECT_FALSE(dialogStaysOpen);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].text, u"You must enter two or more HKL sets for overlaps."_s);
    EXPECT_EQ(dosaRecord().NumOverlaps[1], 1);
    EXPECT_FALSE(form().isOverlapped(0));
    EXPECT_TRUE(form().isVisible());
}

// Pole figure 3 gets three subsets whose fractions 0.5, 0.3 and 0.2 should show as 50, 30 and 20.
// Unchecking 200 leaves only 111 and 220 in the combo, and each item carries its 1-based
// pole-figure number.
TEST_F(OverlapsDialog, ListsTheCheckedRowsAndShowsEachSet) {
    DatasetRecord& r = dosaRecord();
    r.NumOverlaps[3] = 3;
    const int set[3][3] = {{2, 2, 0}, {1, 1, 4}, {0, 0, 4}};
    const float weights[3] = {0.5f, 0.3f, 0.2f};
    for (int c = 1; c <= 3; ++c) {
        r.OverlapH[3][c] = set[c - 1][0], r.OverlapK[3][c] = set[c - 1][1], r.OverlapL[3][c] = set[c - 1][2];
        r.OverlapWeight[3][c] = weights[c - 1];
    }
    form().Check1[1]->click();  // 200 unused

    openOverlaps([](FormOVERLAPS& dialog) {
        ASSERT_EQ(dialog.ComboHKL->count(), 2);
        EXPECT_EQ(dialog.ComboHKL->itemText(1), u"220"_s);
        EXPECT_EQ(dialog.ComboHKL->itemData(1).toInt(), 3);

        dialog.ComboHKL->setCurrentIndex(1);
        EXPECT_EQ(dialog.LabelOverLaps->text(), u"Enter 2-6 HKL subsets for each HKL 220"_s);
        QStringList weights;
        for (int row = 1; row <= 4; ++row) weights << gridText(dialog.GridHKL, row, 4);
        EXPECT_EQ(weights, (QStringList{u"50"_s, u"30"_s, u"20"_s, u"0"_s}));
        EXPECT_EQ(gridText(dialog.GridHKL, 2, 3), u"4"_s);

        // Edits not confirmed with OK are dropped when another plane is chosen.
        setGridText(dialog.GridHKL, 1, 4, u"99"_s);
        // Switching planes reloads the grid from the record, so the unconfirmed 99 disappears.
        dialog.ComboHKL->setCurrentIndex(0);
        EXPECT_EQ(gridText(dialog.GridHKL, 1, 4), u"0"_s);
        dialog.ComboHKL->setCurrentIndex(1);
        EXPECT_EQ(gridText(dialog.GridHKL, 1, 4), u"50"_s);

        dialog.CommandClear->click();
        EXPECT_EQ(gridText(dialog.GridHKL, 1, 1), u"0"_s);
        dialog.CommandHelp->click();
        dialog.CommandCancel->click();
    });
    EXPECT_FALSE(dialogStaysOpen);
    // The dialog's Help asks for 36, and Cancel leaves the stored set of three unchanged.
    EXPECT_EQ(fake.helpContexts, QList<int>{36});
    EXPECT_EQ(dosaRecord().NumOverlaps[3], 3);  // cancelled: nothing stored
    EXPECT_TRUE(form().isVisible());
}

TEST_F(OverlapsDialog, CellEditorRefusesIndicesBeyondSixteen) {
    openOverlaps([this](FormOVERLAPS& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Making cell (1, 2), the K column, current shows the TextHKL cell editor over it.
        setGridCurrent(dialog.GridHKL, 1, 2);
        ASSERT_TRUE(dialog.TextHKL->isVisible());
        QTest::keyClicks(dialog.TextHKL, u"17"_s);
        ASSERT_EQ(fake.boxes.size(), 1);
        // The refusal names the column and row, and the editor is reset to 0.
        EXPECT_EQ(fake.boxes[0].text, u"Enter a value between -16 and 16\n(column \"K\", row 1)"_s);
        EXPECT_EQ(dialog.TextHKL->text(), u"0"_s);
        dialog.CommandCancel->click();
    });
}

TEST_F(OverlapsDialog, AnIndexRefusedByTheCellEditorIsStoredAsTheZeroItShows) {
    openOverlaps([this](FormOVERLAPS& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        fillRows(dialog, {{u"1"_s, u"1"_s, u"1"_s, u"60"_s}, {u"1"_s, u"-1"_s, u"1"_s, u"40"_s}});
        // The L cell of row 2 held 1 before the refused 17.
        setGridCurrent(dialog.GridHKL, 2, 3);
        ASSERT_TRUE(dialog.TextHKL->isVisible());
        dialog.TextHKL->selectAll();
        QTest::keyClicks(dialog.TextHKL, u"17"_s);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(gridText(dialog.GridHKL, 2, 3), u"0"_s);
        forgetBoxes();
        dialog.CommandOK->click();
    });
    EXPECT_FALSE(dialogStaysOpen);
    EXPECT_EQ(dosaRecord().NumOverlaps[1], 2);
    EXPECT_EQ(dosaRecord().OverlapL[1][2], 0);  // not the 1 typed before the refused 17
}

TEST_F(OverlapsDialog, FailingCheckKeepsTheFormAndOpensNothing) {
    // Unchecking all three rows makes the form's check fail, so the dialog never opens.
    for (int j = 0; j < 3; ++j) form().Check1[j]->click();
    click(u"CommandOverlaps"_s);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].text, u"At least one HKL must be checked!"_s);
    EXPECT_EQ(display.shown, QStringList{u"FormDOSA"_s});
    EXPECT_TRUE(form().isVisible());
}

}  // namespace
}  // namespace quindol::testing
