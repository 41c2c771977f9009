// The DRAV workbench and its tensor dialog through the real forms: the tensor file the dialog's
// OK writes (zeros below the diagonal, the "000.000" numbers) and reads back, the rank layouts,
// Cancel ending the opening, and a run that hands the ODF and the tensor file to the program.
#include "core/ShellState.h"
#include "forms/GridCells.h"
#include "kit/TensorGrid.h"
#include "process/drav/FormDRAV.h"
#include "process/drav/FormTENSOR.h"
#include "process/drav/ModuleDRAV.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class DravWorkbench : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO1.YOa"_s));
        ASSERT_TRUE(installDemo(u"DEMO6.TEa"_s));
        // A current/ folder is made and set as the working directory.
        QDir().mkpath(work.file(u"current"_s));
        ASSERT_TRUE(QDir::setCurrent(work.file(u"current"_s)));
        // The record and the cancel flag are reset so values set by an earlier test do not carry
        // over.
        dravRecord() = DatasetRecord{};
        TensorCancelled() = 0;
    }

    static FormTENSOR& tensorForm() {
        FormTENSOR* form = loadedTensorForm();
        // A missing dialog is reported as a test failure that says so.
        EXPECT_NE(form, nullptr) << "the tensor dialog is not loaded";
        return *form;
    }
    static FormDRAV& dravForm() {
        FormDRAV* form = loadedDravForm();
        EXPECT_NE(form, nullptr) << "the workbench form is not loaded";
        return *form;
    }
    // Finds a child by object name, a QPushButton by default, and reports a failure naming any
    // that is missing.
    template <class T = QPushButton>
    static T* in(const QWidget& form, const QString& name) {
        T* found = form.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QStringList row(const QTableWidget* grid, int r) {
        QStringList cells;
        // Column 0 is the row label, such as "j=1" or "6", and the columns after it are the cells.
        for (int c = 0; c <= kit::kTensorSize; ++c) cells << gridText(grid, r, c);
        return cells;
    }
};

const QByteArray kTitle = QByteArray("Upper triangle only").leftJustified(75);
// The first title shown (and written) is the record's: the defaults' "Default for DRAV".
const QByteArray kDefaultTitle = QByteArray("Default for DRAV").leftJustified(75);

TEST_F(DravWorkbench, UpperTriangleIsWrittenWithZerosBelowTheDiagonalAndReopensWithZeros) {
    // DRAVLoad(true) opens the tensor dialog before the workbench form.
    DRAVLoad(true);
    ASSERT_EQ(shell().ErrorFlag, 0);
    FormTENSOR& dialog = tensorForm();
    in(dialog, u"CommandInitialize"_s)->click();
    QTableWidget* grid = dialog.grid();
    // Initialize lays out the fourth rank, with 0 on the diagonal and x below it, as row 6 shows.
    EXPECT_EQ(row(grid, 6), (QStringList{u"6"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"0"_s}));
    // Each upper cell gets r*10+c, so row 2, column 4 holds 24.
    for (int r = 1; r <= 6; ++r)
        for (int c = r; c <= 6; ++c) setGridText(grid, r, c, QString::number(r * 10 + c));
    // -0.25 typed into the cell editor, as a user enters it.
    setGridCurrent(grid, 1, 2);
    auto* editor = in<QLineEdit>(dialog, u"TextComponent"_s);
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();  // as its focus-in does; an inactive offscreen window gets none
    QTest::keyClicks(editor, u"-0.25"_s);
    // Selecting another cell commits the typed text to cell 1,2.
    setGridCurrent(grid, 6, 6);
    EXPECT_EQ(gridText(grid, 1, 2), u"-0.25"_s);
    setGridText(grid, 2, 3, u"12.3456"_s);
    setGridText(grid, 3, 4, u"-1.5"_s);
    in<QLineEdit>(dialog, u"TextTensorTitle2"_s)->setText(u"GPa"_s);
    // OK writes rank 4, the units line "GPa" and the record's title, each cell below the diagonal
    // as 000.000, and 12.3456 rounded to 012.346.
    in(dialog, u"CommandRun"_s)->click();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.size() == 1) << "only the default warning";
    EXPECT_EQ(loadedTensorForm(), nullptr);  // OK unloads the dialog

    EXPECT_EQ(work.read(u"DEMO6.TEa"_s).toStdString(), (kDefaultTitle + "\nGPa\n4\n"
                                                  "011.000 -000.250 013.000 014.000 015.000 016.000\n"
                                                  "000.000 022.000 012.346 024.000 025.000 026.000\n"
                                                  "000.000 000.000 033.000 -001.500 035.000 036.000\n"
                                                  "000.000 000.000 000.000 044.000 045.000 046.000\n"
                                                  "000.000 000.000 000.000 000.000 055.000 056.000\n"
                                                  "000.000 000.000 000.000 000.000 000.000 066.000\n").toStdString());

    // Back to Tensor reads the file again: zeros below the diagonal, not "x".
    ASSERT_NE(loadedDravForm(), nullptr);
    // Back reopens the tensor dialog, which reads the file just written.
    in(dravForm(), u"CommandBack"_s)->click();
    QTableWidget* reopened = tensorForm().grid();
    // The zeros written below the diagonal now show as 0, and the rank and units are read back as
    // well.
    EXPECT_EQ(row(reopened, 1), (QStringList{u"j=1"_s, u"11"_s, u"-0.25"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s}));
    EXPECT_EQ(row(reopened, 6), (QStringList{u"6"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"66"_s}));
    EXPECT_TRUE(in<QRadioButton>(tensorForm(), u"OptionFourth"_s)->isChecked());
    EXPECT_EQ(in<QLineEdit>(tensorForm(), u"TextTensorTitle2"_s)->text(), u"GPa"_s);
}

// A cell beyond a single real is refused as "Overflow"; the tensor file stays as it was and
// can be opened again (it never holds "inf").
TEST_F(DravWorkbench, ACellBeyondASingleRealIsRefusedAndTheFileKept) {
    const QByteArray before = work.read(u"DEMO6.TEa"_s);
    DRAVLoad(true);
    ASSERT_EQ(shell().ErrorFlag, 0);
    FormTENSOR& dialog = tensorForm();
    forgetBoxes();
    // 1e39 exceeds the largest single-precision float, about 3.4e38.
    setGridText(dialog.grid(), 1, 1, u"1e39"_s);
    in(dialog, u"CommandRun"_s)->click();
    EXPECT_EQ(shell().ErrorFlag, -1);
    // OK gives ErrorFlag -1 and a single TENSORSaveError box, and the file keeps its bytes.
    ASSERT_EQ(boxTitles(), QStringList{u"TENSORSaveError"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Overflow"_s);
    EXPECT_EQ(work.read(u"DEMO6.TEa"_s), before);
}

TEST_F(DravWorkbench, ValuesAreWrittenAsThreeDigitsPointThreeDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{-0.25f, "-000.250"}, {12.3456f, "012.346"}, {-1.5f, "-001.500"}, {0.0f, "000.000"},
                 {-0.0001f, "000.000"}, {1234.5f, "1234.500"}, {168.4f, "168.400"}};
    // -0.0001 rounds to zero and loses its sign; 1234.5 widens past three integer digits to
    // 1234.500.
    for (const auto& c : cases) EXPECT_EQ(kit::tensorValueText(c.value), QLatin1String(c.text)) << c.value;
}

TEST_F(DravWorkbench, SecondRankLayoutAndInitializeLaysOutTheFourthRank) {
    DRAVLoad(true);
    FormTENSOR& dialog = tensorForm();
    QTableWidget* grid = dialog.grid();
    in<QRadioButton>(dialog, u"OptionSecond"_s)->click();
    // The second rank shows a 3 by 3 layout and leaves columns and rows 4 to 6 blank.
    EXPECT_EQ(row(grid, 0), (QStringList{u""_s, u"i=1"_s, u"2"_s, u"3"_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(row(grid, 3), (QStringList{u"3"_s, u"x"_s, u"x"_s, u"0"_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(row(grid, 4), (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));

    // Initialize lays out the fourth rank even with OptionSecond checked: headers 1 to 6 and a 6
    // by 6 grid.
    in(dialog, u"CommandInitialize"_s)->click();  // with Second Rank still selected
    EXPECT_EQ(row(grid, 0), (QStringList{u""_s, u"i=1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    EXPECT_EQ(row(grid, 4), (QStringList{u"4"_s, u"x"_s, u"x"_s, u"x"_s, u"0"_s, u"0"_s, u"0"_s}));
}

TEST_F(DravWorkbench, SecondRankTensorFileIsReadAndWrittenAsThreeByThree) {
    // A rank 2 file holds three rows of three; they are read into columns 1 to 3, with 0 beyond
    // them.
    work.write(u"DEMO6.TEa"_s, kTitle + "\nk\n2\n1 2 3\n2 5 6\n3 6 9\n");
    DRAVLoad(true);
    QTableWidget* grid = tensorForm().grid();
    EXPECT_TRUE(in<QRadioButton>(tensorForm(), u"OptionSecond"_s)->isChecked());
    EXPECT_EQ(row(grid, 2), (QStringList{u"2"_s, u"2"_s, u"5"_s, u"6"_s, u"0"_s, u"0"_s, u"0"_s}));
    // An x below the diagonal is written as 000.000, and the title written is the default one, not
    // kTitle from the file.
    setGridText(grid, 3, 1, u"x"_s);
    in(tensorForm(), u"CommandRun"_s)->click();
    EXPECT_EQ(work.read(u"DEMO6.TEa"_s).toStdString(),
              (kDefaultTitle + "\nk\n2\n001.000 002.000 003.000\n002.000 005.000 006.000\n000.000 006.000 009.000\n").toStdString());
}

TEST_F(DravWorkbench, CancelEndsTheOpeningAndLeavesTheFlagClear) {
    // Command1 is pressed as soon as the tensor dialog is shown.
    display.whileShown(u"FormTENSOR"_s, [](QDialog& dialog) { in(dialog, u"Command1"_s)->click(); });
    DRAVLoad(true);
    // Cancel ends the opening with ErrorFlag 0 and TensorCancelled left at 0; the workbench form
    // is never shown and the dialog is unloaded.
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(TensorCancelled(), 0);
    EXPECT_FALSE(display.shown.contains(u"FormDRAV"_s));
    EXPECT_EQ(loadedTensorForm(), nullptr);

    DRAVLoad(true);  // the next opening is not affected
    // The second opening reaches FormDRAV, which is counted once.
    EXPECT_EQ(display.shown.count(u"FormDRAV"_s), 1);
}

TEST_F(DravWorkbench, UnreadableTensorFileStopsTheOpeningSilently) {
    // Rank 4 with a single row of three numbers cannot be read.
    work.write(u"DEMO6.TEa"_s, kTitle + "\nk\n4\n1 2 3\n");
    DRAVLoad(true);
    // The opening stops with ErrorFlag -1, no box beyond DRAVDefault, and neither form shown.
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(boxTitles(), QStringList{u"DRAVDefault"_s});
    EXPECT_FALSE(display.shown.contains(u"FormTENSOR"_s));
    EXPECT_FALSE(display.shown.contains(u"FormDRAV"_s));
}

TEST_F(DravWorkbench, MissingDefaultTensorFileIsAnErrorOfTheLoad) {
    // Without the tensor file, the load adds a DRAVLoad box after DRAVDefault, returns -1 and
    // shows no form.
    QFile::remove(work.file(u"DEMO6.TEa"_s));
    DRAVLoad(true);
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(boxTitles(), (QStringList{u"DRAVDefault"_s, u"DRAVLoad"_s}));
    EXPECT_TRUE(display.shown.isEmpty());
}

TEST_F(DravWorkbench, RunHandsTheOdfAndTheTensorFileToTheProgramAndCopiesItsResults) {
    const QString odf = work.file(u"user/SAMPLE.YOD"_s);
    QDir().mkpath(work.file(u"user"_s));
    ASSERT_TRUE(QFile::copy(work.file(u"DEMO1.YOa"_s), odf));
    DRAVLoad(true);
    // OK on the dialog as loaded writes the demonstration tensor back and leads to the workbench
    // form.
    in(tensorForm(), u"CommandRun"_s)->click();  // OK: the demonstration tensor as it is
    fake.chooseFile(odf);
    in(dravForm(), u"DRAVChangeFile1"_s)->click();
    in<QLineEdit>(dravForm(), u"TextTitleYOD"_s)->setText(u"Sample"_s);
    forgetBoxes();
    // CONTRACT_OUTPUTS lists DRAV.TEN and DRAV.LST, the two outputs whose copies are checked
    // below.
    qputenv("CONTRACT_OUTPUTS", "DRAV.TEN DRAV.LST");
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"DRAV2"_s));
    in(dravForm(), u"CommandRun"_s)->click();

    EXPECT_EQ(shell().ErrorFlag, 0);
    const QString tensor = work.file(u"DEMO6.TEa"_s);
    // The settings hold the typed title padded to 75, the ODF path and then the tensor section:
    // the record's title, the units title, the tensor path and rank 4.
    EXPECT_EQ(work.read(u"DRAV.CFG"_s).toStdString(),
              ("0 200\n\"" + QByteArray("Sample").leftJustified(75) + "\"\n" + odf.toUtf8() +
                  "\n7 3\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n\"" +
                  kDefaultTitle +
                  "\"\n\"Cij in GPa (cubic)\"\n" + tensor.toUtf8() + "\n4\n").toStdString());
    // The ODF is copied to DRAV1.INP and the tensor file to DRAV2.INP.
    EXPECT_EQ(work.read(u"DRAV1.INP"_s), work.read(u"user/SAMPLE.YOD"_s));
    EXPECT_EQ(work.read(u"DRAV2.INP"_s), work.read(u"DEMO6.TEa"_s));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "DRAV2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"DRAVRun"_s});
    const QString base = work.file(u"user/SAMPLE."_s);
    // The tensor output is named after the ODF's base, user/SAMPLE.TEN.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + odf + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"TEN has property tensor\n - DRAV.LST has error messages\n"_s);
    EXPECT_EQ(work.read(u"user/SAMPLE.TEN"_s), work.read(u"DRAV.TEN"_s));
    EXPECT_EQ(work.read(u"current/DRAV.LST"_s), work.read(u"DRAV.LST"_s));

    // Reopened, the settings file gives the workbench back.
    dravForm().unload();
    // Loading again after unload reads DRAV.CFG back into the record.
    DRAVLoad(true);
    EXPECT_EQ(dravRecord().DataFile, odf);
    EXPECT_EQ(dravRecord().TensorTitle2, u"Cij in GPa (cubic)"_s);
}

}  // namespace
}  // namespace quindol::testing
