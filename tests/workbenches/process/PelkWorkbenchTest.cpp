// The PELK workbench through its form: a run without a data file (a blank file line, a message
// that names no file, no copy of a data file), the reflection list written without its empty
// rows, the column limits of the grid and the warnings of a damaged configuration file.
#include "forms/GridCells.h"
#include "process/pelk/FormPELK.h"
#include "process/pelk/ModulePELK.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Each test has the demonstration reflection data DEMO1.XPa in WorkDir; the declared fixture
// supplies load, control and click.
class PelkWorkbench : public DeclaredWorkbenchTest<pelkModule> {
protected:
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO1.XPa"_s));
    }
    FormPELK& pelk() { return static_cast<FormPELK&>(form()); }
    // Puts "0" in all five columns of every row from 1 to MaxPoleFigures, so no row counts as
    // filled and a test can fill just the rows it needs.
    void clearGrid() {
        for (int i = 1; i <= MaxPoleFigures; ++i)
            for (int c = 1; c <= 5; ++c) setGridText(pelk().GridHKL, i, c, u"0"_s);
    }
};

TEST_F(PelkWorkbench, NoDataFileRunWritesABlankFileLineAndNamesNoFile) {
    load();
    // No Data File blanks both the title and the data file box to a single space.
    control<QRadioButton>(u"OptionNoData"_s)->click();
    EXPECT_EQ(control(u"TextTitle"_s)->text(), u" "_s);
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), u" "_s);
    clearGrid();
    // Row 3 gets 2 0 0 5 80, column c taking item c - 1 of the list.
    for (int c = 1; c <= 5; ++c) setGridText(pelk().GridHKL, 3, c, QStringList{u"2"_s, u"0"_s, u"0"_s, u"5"_s, u"80"_s}[c - 1]);
    control<QComboBox>(u"ComboCrystalSymmetry"_s)->setCurrentIndex(10);  // cubic: a = b = c, 90 degrees
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"PELK.XPF PELK.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    const QList<QByteArray> lines = work.read(u"PELK.CFG"_s).split('\n');
    ASSERT_EQ(lines.size(), 8);  // seven lines and the end of the last
    EXPECT_EQ(lines[0], "0 200");
    // The blank title goes out as 75 spaces between quotes.
    EXPECT_EQ(lines[1], "\"" + QByteArray(75, ' ') + "\"");
    EXPECT_EQ(lines[2], " ");  // no data file
    // Combo index 10 is written as symmetry code 11, one above the index.
    EXPECT_TRUE(lines[3].startsWith("11 ")) << lines[3].toStdString();
    // This is the count of rows written; only row 3 holds a reflection.
    EXPECT_EQ(lines[5], "1");
    EXPECT_EQ(lines[6], "2 0 0 5 80");  // row 3, the only one not empty
    // Without a data file, nothing is passed as PELK.INP.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PELK.INP"_s)));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "PELK2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"PELKRun"_s});
    // The data file name in the message is empty, hence the two spaces. The output files keep
    // their WorkDir names, since there is no data file base name to give them.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on  were successful!\n\nOutput files: \n - PELK.XPF has -HIT- inverse "
                                  u"pole figures\n - PELK.LST has error messages\n"_s);
    // Both outputs are copied into the current directory "current".
    EXPECT_EQ(work.read(u"current/PELK.XPF"_s), work.read(u"PELK.XPF"_s));
    EXPECT_EQ(work.read(u"current/PELK.LST"_s), work.read(u"PELK.LST"_s));

    // Reopened: "Use Data File" with an empty file box (only "XXX" selects No Data File).
    click(u"CommandCancel"_s);
    // Reloading reads PELK.CFG. The blank file line selects Use Data File, and the single saved
    // reflection comes back in row 1, not row 3, because Save writes only filled rows.
    load();
    EXPECT_TRUE(control<QRadioButton>(u"OptionData"_s)->isChecked());
    EXPECT_EQ(control(u"TextDataFile"_s)->text().trimmed(), u""_s);
    EXPECT_EQ(gridText(pelk().GridHKL, 1, 1), u"2"_s);
    EXPECT_EQ(gridText(pelk().GridHKL, 1, 5), u"80"_s);
}

TEST_F(PelkWorkbench, WithADataFileTheRunNamesItAndPassesNoCopy) {
    load();
    ASSERT_TRUE(control<QRadioButton>(u"OptionData"_s)->isChecked());
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    const QString data = work.file(u"DEMO1.XPa"_s);
    // The third line of the configuration is the data file's full path, and the data file is still
    // not copied to PELK.INP.
    EXPECT_EQ(work.read(u"PELK.CFG"_s).split('\n').value(2), data.toUtf8());
    EXPECT_TRUE(fake.boxes.last().text.startsWith(u"Calculations on "_s + data + u" were successful!"_s));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PELK.INP"_s)));
}

TEST_F(PelkWorkbench, AnEmptyListStopsTheRunBeforeAnythingIsWritten) {
    load();
    clearGrid();
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
    EXPECT_EQ(fake.boxes[0].text, u"PELKSaveError : You must specify at least one HKL"_s);
    // The check runs before PELK.CFG is written, so the file never appears.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PELK.CFG"_s)));
}

// Column 1 refuses 17 (range -16 to 16), column 3 takes -16, column 5 refuses 95 (range 0 to 90),
// and column 4 takes 90.
TEST_F(PelkWorkbench, CellsOutsideTheirColumnsLimitsAreRefused) {
    const struct {
        int col;
        const char* typed;
        const char* message;
    } cases[] = {{1, "17", "Enter a value between -16 and 16"}, {3, "-16", ""},
                 {5, "95", "Value must be between 0 and 90"}, {4, "90", ""}};
    load();
    QTableWidget* grid = pelk().GridHKL;
    auto* editor = control(u"TextHKL"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Moving the current cell away first makes the move to row 5 a real change, so the editor
        // opens anew on the tested cell.
        setGridCurrent(grid, 1, 1 == c.col ? 2 : 1);
        setGridCurrent(grid, 5, c.col);
        ASSERT_TRUE(editor->isVisible());
        editor->selectAll();  // as its focus-in does; an inactive offscreen window gets none
        forgetBoxes();
        // keyClicks types one character at a time, and each change is checked. For "17" the 1
        // passes and 17 is refused; for "95" the 9 passes and 95 is refused.
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        if (QByteArray(c.message).isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty());
            EXPECT_EQ(gridText(grid, 5, c.col), QString::fromLatin1(c.typed));
        } else {
            ASSERT_FALSE(fake.boxes.isEmpty());
            // The refusal box gives the message, the column's header from row 0 and row 5, and the
            // editor is reset to "0".
            EXPECT_EQ(fake.boxes[0].text, QString::fromLatin1(c.message) + u"\n(column \""_s +
                                              gridText(grid, 0, c.col) + u"\", row 5)"_s);
            EXPECT_EQ(editor->text(), u"0"_s);
        }
    }
}

TEST_F(PelkWorkbench, CrystalSymmetryZeroGivesBothWarnings) {
    // Line four gives crystal symmetry 0. Loading warns twice, in this order, and still opens the
    // form with ErrorFlag 0.
    work.write(u"PELK.CFG"_s, "0 200\n\"Saved\"\n \n0 1\n1 1 1 90 90 90\n1\n1 1 1 0 90\n");
    pelkModule().Load();
    EXPECT_EQ(shell().ErrorFlag, 0);
    QStringList texts;
    for (const auto& box : fake.boxes) texts << box.title + u": "_s + box.text;
    EXPECT_EQ(texts, (QStringList{u"PELKReadCFG: Crystal Symmetry and Lattice Parameters are Missing"_s,
                                  u"PELKReadCFG: Crystal Symmetry is out of Range =  0"_s}));
    EXPECT_NE(pelkModule().loadedForm(), nullptr);
}

}  // namespace
}  // namespace quindol::testing
