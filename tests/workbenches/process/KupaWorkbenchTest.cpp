// The KUPA workbench through its form: stepping through the sets of a tensor file with Skip
// Set, the set number and density at each opening, the tensor written to KUPA.TEN (zeros
// below the diagonal) and a run by the contract program.
#include "core/ShellState.h"
#include "core/listio/FileOne.h"
#include "forms/GridCells.h"
#include "process/kupa/FormKUPA.h"
#include "process/kupa/ModuleKUPA.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Pads a title with spaces on the right to 75 characters, the width at which the title lines of
// KUPA.TEN and KUPA.CFG are compared below; a longer text is kept whole.
QByteArray title(const char* text) { return QByteArray(text).leftJustified(75); }

// Three sets: a 6 x 6, a 3 x 3 and a 6 x 6 one.
const QByteArray kThreeSets = title("First") + "\nT1\n4\n" + QByteArray("1 2 3 4 5 6\n").repeated(6) +
                              title("Second") + "\nT2\n2\n" + "7 8 9\n8 10 11\n9 11 12\n" +
                              title("Third") + "\nT3\n4\n" + QByteArray("3 3 3 3 3 3\n").repeated(6);

// Runs each test with the demonstration tensor file DEMO6.TEa in WorkDir and, as the current
// directory, a folder "current" inside WorkDir.
class KupaWorkbench : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO6.TEa"_s));
        QDir().mkpath(work.file(u"current"_s));
        ASSERT_TRUE(QDir::setCurrent(work.file(u"current"_s)));
        // The KUPA record and the state that closeFileOne closes outlive a single test, so both
        // are reset here; otherwise a set number or an open file from an earlier test would carry
        // into this one.
        kupaRecord() = DatasetRecord{};
        closeFileOne();
    }

    // Opens the workbench and forgets the boxes its loading showed, so a test counts only the
    // boxes of its own steps. The load must end with ErrorFlag 0.
    FormKUPA& load() {
        KUPALoad();
        EXPECT_EQ(shell().ErrorFlag, 0);
        forgetBoxes();
        FormKUPA* form = loadedKupaForm();
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Finds the control by its object name; the control must exist, since the result is used
    // unchecked.
    static QString text(const FormKUPA& f, const QString& name) { return f.findChild<QLineEdit*>(name)->text(); }
    static void click(const FormKUPA& f, const QString& name) { f.findChild<QPushButton*>(name)->click(); }
};

// Change File shows set 1, and each Skip Set opens the next set, wrapping to the first after the
// third. Cell (2, 2) is the diagonal of the second row: the second set's row "8 10 11" gives 10,
// the third set gives 3, and the first set's row "1 2 3 4 5 6" gives 2. Cell (2, 1) lies below the
// diagonal and shows "x" in every set.
TEST_F(KupaWorkbench, SkipSetStepsThroughThreeSetsAndComesBackToTheFirst) {
    work.write(u"SETS.TEa"_s, kThreeSets);
    FormKUPA& f = load();
    fake.chooseFile(work.file(u"SETS.TEa"_s));
    click(f, u"CommandChangeFile"_s);
    EXPECT_EQ(text(f, u"TextKUPAnum"_s), u"1"_s);
    EXPECT_EQ(text(f, u"TextTensortitle"_s), u"T1"_s);

    const struct {
        const char* number;
        const char* tensorTitle;
        const char* title;
        const char* cell22;
        const char* cell21;
    } expected[] = {{"2", "T2", "Second", "10", "x"}, {"3", "T3", "Third", "3", "x"}, {"1", "T1", "First", "2", "x"}};
    for (const auto& set : expected) {
        SCOPED_TRACE(set.number);
        click(f, u"CommandSkip"_s);
        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(text(f, u"TextKUPAnum"_s), QLatin1String(set.number));
        EXPECT_EQ(text(f, u"TextTensortitle"_s), QLatin1String(set.tensorTitle));
        EXPECT_EQ(text(f, u"TextTitle"_s).trimmed(), QLatin1String(set.title));
        EXPECT_EQ(gridText(f.grid(), 2, 2), QLatin1String(set.cell22));
        EXPECT_EQ(gridText(f.grid(), 2, 1), QLatin1String(set.cell21));
    }
    // Neither Change File nor any Skip Set showed a box.
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(KupaWorkbench, RunWritesTheShownTensorWithZerosBelowTheDiagonalAndCopiesTheResults) {
    FormKUPA& f = load();
    f.findChild<QLineEdit*>(u"TextKUPAdensity"_s)->setText(u"8.9"_s);
    setGridText(f.grid(), 1, 2, u"-0.25"_s);
    // Names the files the contract program writes, here both results of a KUPA run.
    qputenv("CONTRACT_OUTPUTS", "KUPA.XVX KUPA.XVN");
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"KUPA2"_s));
    click(f, u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    const QString demo = work.file(u"DEMO6.TEa"_s);
    const QByteArray cu = title("Cu single crystal: elastic stiffness (demo)");
    // KUPA.CFG holds, line by line: "0 200", the quoted title padded to 75, the tensor title, the
    // full path of KUPA.TEN, the data file, the 4 that also follows the tensor title in KUPA.TEN,
    // the typed density 8.9 and the set number 1.
    EXPECT_EQ(work.read(u"KUPA.CFG"_s), "0 200\n\"" + cu + "\"\nCij in GPa (cubic)\n" +
                                            work.file(u"KUPA.TEN"_s).toUtf8() + "\n" + demo.toUtf8() +
                                            "\n4\n8.9\n1\n");
    // Each value is written with a sign only when negative, three integer digits and three
    // decimals. The typed -0.25 in row 1, column 2 becomes "-000.250" and 75.4 becomes "075.400".
    // Cells below the diagonal, which the grid shows as x, are written as 000.000.
    EXPECT_EQ(work.read(u"KUPA.TEN"_s), cu + "\nCij in GPa (cubic)\n4\n"
                                             "168.400 -000.250 121.400 000.000 000.000 000.000\n"
                                             "000.000 168.400 121.400 000.000 000.000 000.000\n"
                                             "000.000 000.000 168.400 000.000 000.000 000.000\n"
                                             "000.000 000.000 000.000 075.400 000.000 000.000\n"
                                             "000.000 000.000 000.000 000.000 075.400 000.000\n"
                                             "000.000 000.000 000.000 000.000 000.000 075.400\n");
    // The program's input is a byte-for-byte copy of the tensor file.
    EXPECT_EQ(work.read(u"KUPA.INP"_s), work.read(u"KUPA.TEN"_s));
    // The launcher holds just the installed command word KUPA2.
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "KUPA2\n");
    const QString base = work.file(u"DEMO6."_s);
    ASSERT_EQ(boxTitles(), QStringList{u"KUPARun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + demo + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"XVX has velocity pole figures\n - "_s + base +
                                      u"XVN has normalized velocity pole figures\n\n"_s);
    // Each result is copied beside the data file, under its base name DEMO6. plus the result's
    // extension.
    EXPECT_EQ(work.read(u"DEMO6.XVX"_s), work.read(u"KUPA.XVX"_s));
    EXPECT_EQ(work.read(u"DEMO6.XVN"_s), work.read(u"KUPA.XVN"_s));

    // Reopened: the density kept, the set number back at 1 whatever the file held.
    QByteArray cfg = work.read(u"KUPA.CFG"_s);
    // Only the last line of KUPA.CFG reads "\n1\n", so this turns the stored set number 1 into 3.
    cfg.replace("\n1\n", "\n3\n");
    work.write(u"KUPA.CFG"_s, cfg);
    f.unload();
    FormKUPA& again = load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(text(again, u"TextKUPAdensity"_s), u"8.9"_s);
    EXPECT_EQ(text(again, u"TextKUPAnum"_s), u"1"_s);
}

// With the density box left untouched, the run writes the default 3.1 as line seven (index 6 of
// the split), and the next load shows that value again.
TEST_F(KupaWorkbench, DefaultDensityIsWrittenOnLineSevenAndShownAgain) {
    load();
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"KUPA2"_s));
    qputenv("CONTRACT_OUTPUTS", "KUPA.XVX KUPA.XVN");
    click(*loadedKupaForm(), u"CommandRun"_s);
    EXPECT_EQ(work.read(u"KUPA.CFG"_s).split('\n').value(6), "3.1");
    // Command1 is clicked before the form is loaded anew, so the density shown afterwards comes
    // from KUPA.CFG.
    click(*loadedKupaForm(), u"Command1"_s);
    EXPECT_EQ(text(load(), u"TextKUPAdensity"_s), u"3.1"_s);
}

// A comma instead of a decimal point makes the density no number. Save stops with a "Type
// mismatch" box and ErrorFlag -1, and no launcher Temp.BAT is written.
TEST_F(KupaWorkbench, ADensityThatIsNotANumberStopsTheRun) {
    FormKUPA& f = load();
    f.findChild<QLineEdit*>(u"TextKUPAdensity"_s)->setText(u"3,1"_s);
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"KUPA2"_s));
    click(f, u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"KUPASave"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Type mismatch"_s);
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
}

// The program writes only KUPA.XVX, so KUPA.XVN is missing after the run. A second KUPARun box
// names it, and the run ends with ErrorFlag -1.
TEST_F(KupaWorkbench, AMissingResultIsAnErrorOfTheRun) {
    FormKUPA& f = load();
    qputenv("CONTRACT_OUTPUTS", "KUPA.XVX");
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"KUPA2"_s));
    click(f, u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(boxTitles(), (QStringList{u"KUPARun"_s, u"KUPARun"_s}));
    EXPECT_TRUE(fake.boxes[1].text.endsWith(u"KUPA.XVN"_s));
}

}  // namespace
}  // namespace quindol::testing
