// The TEPA workbench through its form: the option frame that follows the data's grid type, the
// pole-figure table with its file choosers, TEPA.CFG for both grid types with the numbered
// copies, the report and copies (also for a data file without a dot), what a new opening brings
// back, and the checks and failures of Save and Run.
#include "acquire_convert_display/tepa/FormTEPA.h"
#include "acquire_convert_display/tepa/ModuleTEPA.h"
#include "forms/GridCells.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// A pole figure on the hexagonal grid: "$" in column 80 of its title line, the lattice and
// symmetry, h k l, the count of data lines, the background counts A and B.
QByteArray hexagonalBlock(const QString& title, const char* hkl, int a, int b) {
    // leftJustified(79) pads the title to 79 columns, so the "$" lands in column 80; a title
    // longer than 79 characters is not cut and would push the "$" further right.
    return title.leftJustified(79).toLatin1() + "$\n" + "1 1 1 90 90 90 7 1\n" + hkl + " reflection\n" +
           "2 lines\n" + QByteArray::number(a) + " " + QByteArray::number(b) + " 0 0 0\n" + "10 11 12\n13 14 15\n";
}

// The fixture puts the three demonstration files in WorkDir before each test, and adds helpers
// that write user files, answer file choosers ahead of time and read or type grid cells.
class TepaWorkbench : public DeclaredWorkbenchTest<tepaModule> {
protected:
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        // An ASSERT failing inside the base SetUp only returns from that function, so the failure
        // is checked here before going on.
        if (HasFatalFailure()) return;
        // The ASSERT stops SetUp at the first demonstration file that cannot be installed.
        for (const QString& demo : {u"DEMO3.XPa"_s, u"BACKGD.ZOA"_s, u"DEFOCUS.ZOA"_s}) ASSERT_TRUE(installDemo(demo));
    }

    // The static_cast relies on load() returning the TEPA form for this module.
    FormTEPA& loadTEPA() { return static_cast<FormTEPA&>(load()); }
    QTableWidget* grid() const { return control<QTableWidget>(u"GridHKLData"_s); }
    QString cell(int row, int col) const { return gridText(grid(), row, col); }

    // A user's file: a copy of an installation file, or the bytes given.
    QString userFile(const QString& relativePath, const QString& demo) const {
        const QString path = work.file(relativePath);
        // mkpath creates a missing directory such as user/ before the copy.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QFile::copy does not overwrite, so a path that already exists keeps its former bytes.
        QFile::copy(work.file(demo), path);
        return path;
    }
    QString userFile(const QString& relativePath, const QByteArray& bytes) const {
        const QString path = work.file(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // If the file cannot be opened, nothing is written, yet the path is still returned.
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        return path;
    }
    QString hexagonalFile(const QString& relativePath) const {
        // The second block has B = 0, so its BG cts cell shows 30 alone rather than an average of
        // 15.
        return userFile(relativePath, hexagonalBlock(u"Ti sheet A"_s, "1 -1 0", 40, 44) +
                                          hexagonalBlock(u"Ti sheet B"_s, "0 0 2", 30, 0));
    }

    void changeFile(const QString& path) {
        // The answer is queued before the click, because the click opens the chooser and takes the
        // queued answer.
        fake.chooseFile(path);
        click(u"CommandChangeFile"_s);
    }
    // Selecting a file cell opens its chooser, answered with `path` (empty: cancelled).
    void chooseIntoCell(int row, int col, const QString& path) {
        // The chooser opens as soon as the cell is selected, so the answer has to be set before
        // setGridCurrent.
        if (path.isEmpty())
            fake.cancelFileDialog();
        else
            fake.chooseFile(path);
        setGridCurrent(grid(), row, col);
    }
    // Types into a cell through its floating editor, then leaves it with Enter.
    void typeIntoCell(int row, int col, const QString& text) {
        setGridCurrent(grid(), row, col);
        auto* editor = control(u"TextHKL"_s);
        // Selecting all first makes the typed text replace the cell's old value instead of adding
        // to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Moving on to cell (1,1) leaves the edited cell.
        setGridCurrent(grid(), 1, 1);
    }
    // QWidget::isVisible is true only when the form and all its ancestors are shown, so this also
    // needs the form to be open.
    bool frameShown(const QString& name) const { return control<QGroupBox>(name)->isVisible(); }

    // Matches the title line of TEPA.CFG: the title in quotes, padded to 75 columns.
    static QByteArray title(const QString& text) { return "\"" + text.leftJustified(75).toLatin1() + "\"\n"; }
    // For example, block(2, "200", 1, 52) gives "200\n1\n52\nBackgd2.ZOR\nDefocus2.ZOR\n": the h k
    // l, the run flag, the BG counts and the two numbered copies.
    static QByteArray block(int i, const char* hkl, int run, int counts) {
        const QByteArray n = QByteArray::number(i);
        return QByteArray(hkl) + "\n" + QByteArray::number(run) + "\n" + QByteArray::number(counts) + "\nBackgd" + n +
               ".ZOR\nDefocus" + n + ".ZOR\n";
    }
};

TEST_F(TepaWorkbench, DefaultsShowTheDemoFileWithTheDefaultFilesAndNoBackgroundCounts) {
    // With TEPA.CFG gone, Load falls back to defaults and reports this in a TEPADefault box.
    QFile::remove(work.file(u"TEPA.CFG"_s));
    tepaModule().Load();
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(boxTitles(), QStringList{u"TEPADefault"_s});
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), work.file(u"DEMO3.XPa"_s));
    EXPECT_TRUE(control(u"TextTitle"_s)->text().startsWith(u"Cu sheet, 90% cold rolled (demo, raw counts) - pole figure 220"_s));
    EXPECT_EQ(control(u"TextGridtype"_s)->text(), u"5 X 5"_s);
    EXPECT_TRUE(control<QCheckBox>(u"CheckNormalize5x5"_s)->isChecked());
    EXPECT_EQ(control(u"TextFilter"_s)->text(), u"20"_s);
    const QStringList headings = {u"HKL"_s, u"BG cts"_s, u"Background file"_s, u"Defocus file"_s, u"Run"_s};
    // Six widths in twips, starting with the row-number column 0, each checked to within 15 twips.
    const int widths[] = {400, 500, 650, 3500, 3600, 400};
    for (int col = 0; col <= 5; ++col) {
        if (col > 0) EXPECT_EQ(cell(0, col), headings.at(col - 1));
        EXPECT_NEAR(gridColWidthTwips(grid(), col), widths[col], 15) << col;
    }
    // The row-number column counts down to at least 42.
    EXPECT_EQ(cell(42, 0), u"42"_s);
    const char* labels[] = {"111", "200", "220"};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(cell(row, 1), QString::fromLatin1(labels[row - 1]));
        EXPECT_EQ(cell(row, 2), u"0"_s);
        EXPECT_EQ(cell(row, 3), work.file(u"BACKGD.ZOA"_s));
        EXPECT_EQ(cell(row, 4), work.file(u"DEFOCUS.ZOA"_s));
        EXPECT_EQ(cell(row, 5), u"1"_s);
    }
    // A blank cell holds a single space, not an empty string.
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(cell(4, col), u" "_s) << "rows beyond the data stay blank";
}

TEST_F(TepaWorkbench, DollarInColumn80OfTheFirstLineShowsTheHexagonalFrame) {
    loadTEPA();
    EXPECT_TRUE(frameShown(u"Frame1"_s));
    EXPECT_FALSE(frameShown(u"Frame3"_s));

    changeFile(hexagonalFile(u"user/TI.HPR"_s));
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(control(u"TextGridtype"_s)->text(), u"Hexagonal"_s);
    EXPECT_TRUE(frameShown(u"Frame3"_s));
    EXPECT_FALSE(frameShown(u"Frame1"_s));
    // The h k l "1 -1 0" is shown with its spaces dropped.
    EXPECT_EQ(cell(1, 1), u"1-10"_s);
    EXPECT_EQ(cell(1, 2), u"42"_s);  // (40 + 44) / 2: both counts given
    EXPECT_EQ(cell(2, 1), u"002"_s);
    EXPECT_EQ(cell(2, 2), u"30"_s);
    // Only two blocks are in the file, so the third row stays blank.
    EXPECT_EQ(cell(3, 1), u" "_s);

    // A title line whose column 80 is anything else is on the 5 x 5 grid.
    changeFile(userFile(u"user/CU.XPR"_s, u"DEMO3.XPa"_s));
    EXPECT_EQ(control(u"TextGridtype"_s)->text(), u"5 X 5"_s);
    EXPECT_TRUE(frameShown(u"Frame1"_s));
    EXPECT_FALSE(frameShown(u"Frame3"_s));
    EXPECT_EQ(cell(1, 2), u"58"_s);  // (60 + 56) / 2 from the info line
    EXPECT_EQ(cell(3, 1), u"220"_s);
}

TEST_F(TepaWorkbench, RunOnTheFiveByFiveGridWritesItsFilesReportsAndCopiesAndANewOpeningRestoresTheDefaultFiles) {
    const QString data = userFile(u"user/SAMPLE.XPR"_s, u"DEMO3.XPa"_s);
    // This curve's content differs from DEFOCUS.ZOA, so the copies show which file each row used.
    const QByteArray ownCurve = "0 1.0\n90 0.5\n";
    work.write(u"MYDEF.ZOA"_s, ownCurve);
    loadTEPA();
    changeFile(data);
    chooseIntoCell(2, 4, work.file(u"MYDEF.ZOA"_s));
    EXPECT_EQ(cell(2, 4), u"MYDEF.ZOA"_s) << "a file in WorkDir is named without its directory";
    // The chooser offers the *.zo? filter, which matches .ZOA files.
    EXPECT_EQ(fake.fileRequests.last().filter.contains(u"*.zo?"_s), true);
    // Sets row 3's run flag to 0 and row 1's BG counts to 75; both show up in the blocks written
    // to TEPA.CFG.
    typeIntoCell(3, 5, u"0"_s);
    typeIntoCell(1, 2, u"75"_s);
    control(u"TextTitle"_s)->setText(u"Sample"_s);
    control(u"TextSmoothing5x5"_s)->setText(u"2"_s);
    control(u"TextMin"_s)->setText(u"10"_s);
    control(u"TextMax"_s)->setText(u"80.5"_s);
    control<QCheckBox>(u"CheckNormalize5x5"_s)->setChecked(false);
    // Clears the boxes shown while loading, so that only the run's boxes are checked.
    forgetBoxes();
    // The program leaves TEPA.XPE and TEPA.XRO in WorkDir for the copies.
    ASSERT_TRUE(installSucceedingProgram(u"TEPA.XPE TEPA.XRO"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // After the data path come the typed smoothing 2, the filter 20 that was left alone, the typed
    // range 10 80.5 and the figure count 3; the counts 52 and 49 come from the data file, and 75
    // is the typed value.
    EXPECT_EQ(work.read(u"TEPA.CFG"_s), "0 200\n" + title(u"Sample"_s) + data.toUtf8() + "\n0\n0\n2\n20\n10 80.5\n3\n" +
                                            block(1, "111", 1, 75) + block(2, "200", 1, 52) + block(3, "220", 0, 49));
    EXPECT_EQ(work.read(u"TEPA.INP"_s), fileBytes(data));
    // No rotation file is staged on the 5 x 5 grid.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"TEPA2.INP"_s)));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(work.read(u"Backgd%1.ZOR"_s.arg(i)), work.read(u"BACKGD.ZOA"_s));
        // Only row 2 was given MYDEF.ZOA, so only Defocus2.ZOR carries its curve.
        EXPECT_EQ(work.read(u"Defocus%1.ZOR"_s.arg(i)), i == 2 ? ownCurve : work.read(u"DEFOCUS.ZOA"_s));
    }
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "TEPA2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"TEPARun"_s});
    // The stem is the data path up to and including its dot, and each copy is stem plus the
    // program's extension.
    const QString stem = work.file(u"user/SAMPLE."_s);
    // The report names only the XPE file, although the XRO file is copied as well.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + stem +
                                      u"XPE has corrected pole figures\n\n"_s);
    EXPECT_EQ(fileBytes(stem + u"XPE"_s), work.read(u"TEPA.XPE"_s));
    EXPECT_EQ(fileBytes(stem + u"XRO"_s), work.read(u"TEPA.XRO"_s)) << "copied whenever the program left it";
    click(u"CommandCancel"_s);

    // Opened again: the settings come back from TEPA.CFG, the chosen files do not.
    loadTEPA();
    // Reading TEPA.CFG back raises no box.
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), data);
    EXPECT_FALSE(control<QCheckBox>(u"CheckNormalize5x5"_s)->isChecked());
    EXPECT_EQ(control(u"TextMax"_s)->text(), u"80.5"_s);
    const char* restored[][3] = {{"111", "75", "1"}, {"200", "52", "1"}, {"220", "49", "0"}};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 1), QString::fromLatin1(restored[row - 1][0]));
        EXPECT_EQ(cell(row, 2), QString::fromLatin1(restored[row - 1][1]));
        EXPECT_EQ(cell(row, 5), QString::fromLatin1(restored[row - 1][2]));
        // Although TEPA.CFG names the numbered copies, and row 2 had MYDEF.ZOA, every row comes
        // back with the default files.
        EXPECT_EQ(cell(row, 3), work.file(u"BACKGD.ZOA"_s));
        EXPECT_EQ(cell(row, 4), work.file(u"DEFOCUS.ZOA"_s));
    }
}

TEST_F(TepaWorkbench, RunOnTheHexagonalGridWritesItsOptionsAndTheRotationFileEvenWithoutRotation) {
    const QString data = hexagonalFile(u"user/TI.HPR"_s);
    // The rotation file's content is arbitrary; the run is expected to copy it to TEPA2.INP.
    const QString rotation = userFile(u"user/TURN.ROT"_s, QByteArray("rotation angles\n"));
    loadTEPA();
    changeFile(data);
    control(u"TextSmoothingHex"_s)->setText(u"3"_s);
    // The answer is queued before CommandRotFile opens its chooser.
    fake.chooseFile(rotation);
    click(u"CommandRotFile"_s);
    EXPECT_EQ(control(u"TextRotFile"_s)->text(), rotation);
    const struct {
        bool rotate;
        const char* reported;
    } cases[] = {{true, "XRO has rotated pole figures\n"}, {false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotate);
        control<QCheckBox>(u"CheckRotate"_s)->setChecked(c.rotate);
        // Removing TEPA2.INP first shows that each run writes it again, also when rotation is off.
        QFile::remove(work.file(u"TEPA2.INP"_s));
        forgetBoxes();
        ASSERT_TRUE(installSucceedingProgram(u"TEPA.XPE TEPA.XRO"_s));
        click(u"CommandRun"_s);

        EXPECT_EQ(shell().ErrorFlag, 0);
        // Smoothing 3 is written as 1 (on); 0.2 follows, then rotation and its file.
        EXPECT_EQ(work.read(u"TEPA.CFG"_s), "0 200\n" + title(u"Ti sheet B"_s) + data.toUtf8() + "\n1\n1\n1\n0.2\n" +
                                                (c.rotate ? "1\n" : "0\n") + rotation.toUtf8() + "\n2\n" +
                                                block(1, "1-10", 1, 42) + block(2, "002", 1, 30));
        // The rotation file is copied in both cases.
        EXPECT_EQ(work.read(u"TEPA2.INP"_s), fileBytes(rotation));
        const QString stem = work.file(u"user/TI."_s);
        ASSERT_FALSE(fake.boxes.isEmpty());
        EXPECT_EQ(fake.boxes.last().text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s +
                                              stem + u"XPE has corrected pole figures\n"_s +
                                              (c.rotate ? u" - "_s + stem + QString::fromLatin1(c.reported) : QString()) +
                                              u"\n"_s);
    }
}

TEST_F(TepaWorkbench, DataFileWithoutADotGivesAnEmptyStemAndCopiesNamedXpeAndXro) {
    // The expected empty stem holds only when no dot appears anywhere in the data file's path.
    if (work.path().contains(u'.')) GTEST_SKIP() << "the temporary directory's path holds a dot";
    const QString data = userFile(u"user/RAWDATA"_s, u"DEMO3.XPa"_s);
    loadTEPA();
    changeFile(data);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"TEPA.XPE TEPA.XRO"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(boxTitles(), QStringList{u"TEPARun"_s});
    // With an empty stem, the report names the file as " - XPE".
    EXPECT_TRUE(fake.boxes[0].text.endsWith(u"\n\nOutput files: \n - XPE has corrected pole figures\n\n"_s))
        << fake.boxes[0].text.toStdString();
    // A stem that is empty turns the copies into the bare relative names XPE and XRO, which
    // resolve in the process's current directory.
    EXPECT_EQ(fileBytes(QDir::current().filePath(u"XPE"_s)), work.read(u"TEPA.XPE"_s));
    EXPECT_EQ(fileBytes(QDir::current().filePath(u"XRO"_s)), work.read(u"TEPA.XRO"_s));
}

TEST_F(TepaWorkbench, CancelledFileChooserKeepsOnlyAnExistingFileAndAnEmptyNameFailsTheRunAtTheCopy) {
    loadTEPA();
    // Cancelling on a cell whose file exists keeps that file, written now as its bare name.
    chooseIntoCell(1, 3, {});
    EXPECT_EQ(cell(1, 3), u"BACKGD.ZOA"_s) << "the cell's file exists: kept, named without WorkDir";
    // After DEFOCUS.ZOA is removed, cancelling on a defocus cell clears the cell.
    ASSERT_TRUE(QFile::remove(work.file(u"DEFOCUS.ZOA"_s)));
    chooseIntoCell(2, 4, {});
    EXPECT_EQ(cell(2, 4), QString()) << "a file that is no more: the cell is emptied";

    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"TEPARun"_s});
    // The empty file name fails when the run copies the files, with a beep, and Temp.BAT is never
    // written.
    EXPECT_TRUE(fake.boxes[0].text.startsWith(u"File not found"_s)) << fake.boxes[0].text.toStdString();
    EXPECT_GE(fake.beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s))) << "TEPA is not started";
}

TEST_F(TepaWorkbench, AFileChosenOutsideWorkDirKeepsItsPathSoTheRunCopiesThatFile) {
    // Same name as the default curve in WorkDir, other content: the bare name would name the wrong file.
    const QString own = userFile(u"user/DEFOCUS.ZOA"_s, QByteArray("0 1.0\n90 0.1\n"));
    loadTEPA();
    chooseIntoCell(1, 4, own);
    // A file outside WorkDir keeps its full path in the cell.
    EXPECT_EQ(cell(1, 4), own);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // Row 1 is copied from the user's file, and row 2 still from the WorkDir default of the same
    // name.
    EXPECT_EQ(work.read(u"Defocus1.ZOR"_s), fileBytes(own));
    EXPECT_EQ(work.read(u"Defocus2.ZOR"_s), work.read(u"DEFOCUS.ZOA"_s));
}

TEST_F(TepaWorkbench, RowsBeyondTheSettingsFileGetTheDefaultsWhenALargerDataFileIsChosen) {
    // The saved settings hold two blocks, with run flags 0 and 1.
    work.write(u"TEPA.CFG"_s, "0 200\n" + title(u"Two"_s) + work.file(u"DEMO3.XPa"_s).toUtf8() +
                                  "\n0\n1\n0\n20\n0 0\n2\n" + block(1, "111", 0, 5) + block(2, "200", 1, 6));
    loadTEPA();
    EXPECT_TRUE(fake.boxes.isEmpty());
    // Row 1's run flag 0 comes from TEPA.CFG.
    EXPECT_EQ(cell(1, 5), u"0"_s);
    EXPECT_EQ(cell(3, 1), u" "_s);
    // The new file has three pole figures; row 3, which TEPA.CFG lacks, gets the default run flag
    // 1 and the default files.
    changeFile(userFile(u"user/CU.XPR"_s, u"DEMO3.XPa"_s));
    const char* runFlags[] = {"0", "1", "1"};  // the file's rows keep their flags; row 3 is new
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 5), QString::fromLatin1(runFlags[row - 1]));
        EXPECT_EQ(cell(row, 3), work.file(u"BACKGD.ZOA"_s));
        EXPECT_EQ(cell(row, 4), work.file(u"DEFOCUS.ZOA"_s));
    }
}

TEST_F(TepaWorkbench, FortyTwoPoleFiguresWriteFortyTwoBlocksAndEightyFourCopies) {
    QByteArray blocks;
    // Each copy of DEMO3.XPa adds three figures, so 15 copies give 45.
    for (int n = 0; n < 15; ++n) blocks += work.read(u"DEMO3.XPa"_s);  // 45 pole figures: the first 42 count
    const QString data = userFile(u"user/MANY.XPR"_s, blocks);
    loadTEPA();
    changeFile(data);
    // Loading this file raises a single box with this title.
    EXPECT_EQ(boxTitles(), QStringList{u"Quindol 2000"_s});
    // Row 42 is the third figure of the 14th copy, since 14 × 3 = 42, so it shows 220.
    EXPECT_EQ(cell(42, 1), u"220"_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"TEPA.XPE"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    const QByteArray cfg = work.read(u"TEPA.CFG"_s);
    // The block count 42 is followed by the first block, with its counts of 58.
    EXPECT_TRUE(cfg.contains("\n42\n111\n1\n58\nBackgd1.ZOR\nDefocus1.ZOR\n"));
    EXPECT_TRUE(cfg.endsWith("220\n1\n49\nBackgd42.ZOR\nDefocus42.ZOR\n"));
    // 42 blocks, each naming two copies, give 84 names.
    EXPECT_EQ(cfg.count(".ZOR\n"), 84);
    int copies = 0;
    for (int i = 1; i <= 42; ++i)
        copies += QFileInfo::exists(work.file(u"Backgd%1.ZOR"_s.arg(i))) + QFileInfo::exists(work.file(u"Defocus%1.ZOR"_s.arg(i)));
    EXPECT_EQ(copies, 84);
}

TEST_F(TepaWorkbench, LeavingAFieldOutOfRangeWarnsAndKeepsTheValue) {
    const struct {
        const char* box;
        const char* typed;
        const char* message;  // empty: allowed
    } cases[] = {{"TextMin", "361", "Minimum Angle out of Range"}, {"TextMin", "360", ""},
                 {"TextMax", "-1", "Maximum Angle out of Range"},   {"TextFilter", "101", "Filter Factor out of Range"},
                 {"TextFilter", "100", ""}};
    loadTEPA();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        auto* box = control(QString::fromLatin1(c.box));
        box->setText(QString::fromLatin1(c.typed));
        forgetBoxes();
        // Sending FocusOut directly runs the field's check without moving the real keyboard focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);  // leaving it as Tab does
        QApplication::sendEvent(box, &out);
        // The check runs when the box is left.
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        if (*c.message) {
            ASSERT_EQ(fake.boxes.size(), 1);
            EXPECT_EQ(fake.boxes[0].title, u"QUINDOL"_s);
            EXPECT_EQ(fake.boxes[0].text, QString::fromLatin1(c.message));
        } else {
            EXPECT_TRUE(fake.boxes.isEmpty());
        }
    }
}

TEST_F(TepaWorkbench, SaveStopsTheRunOnTooManySmoothingCyclesOrACellThatIsNoNumber) {
    const struct {
        const char* smoothing;
        const char* counts;  // row 1's BG cts
        const char* title;
        const char* message;
    } cases[] = {{"101", "0", "MiscMessage", "Smoothing Cycles out of Range"},
                 {"0", "-", "TEPASave", "Type mismatch"},
                 {"0", "99999", "TEPASave", "Overflow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case opens a fresh form, and closes it again at the end of its loop.
        loadTEPA();
        control(u"TextSmoothing5x5"_s)->setText(QString::fromLatin1(c.smoothing));
        // setGridText writes the cell directly, without going through the floating editor.
        setGridText(grid(), 1, 2, QString::fromLatin1(c.counts));
        forgetBoxes();
        ASSERT_TRUE(installSucceedingProgram({}));
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), QStringList{QString::fromLatin1(c.title)});
        EXPECT_EQ(fake.boxes[0].text, QString::fromLatin1(c.message));
        // A failing save leaves no TEPA.CFG.
        EXPECT_FALSE(QFileInfo::exists(work.file(u"TEPA.CFG"_s)));
        click(u"CommandCancel"_s);
    }
}

TEST_F(TepaWorkbench, DataFileThatCannotBeReadIsReportedAndTheFormKeepsTheFormerOne) {
    loadTEPA();
    const QString former = control(u"TextDataFile"_s)->text();
    // One path names no file, and the other names a file with only a title and an info line.
    for (const QString& path : {work.file(u"user/NONE.XPR"_s), userFile(u"user/SHORT.XPR"_s, QByteArray("title\ninfo\n"))}) {
        SCOPED_TRACE(path.toStdString());
        forgetBoxes();
        changeFile(path);
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), QStringList{u"TEPArefresh"_s});
        EXPECT_TRUE(fake.boxes[0].text.endsWith(path)) << fake.boxes[0].text.toStdString();
        EXPECT_GE(fake.beeps, 1);
        EXPECT_EQ(control(u"TextDataFile"_s)->text(), former);
        // The grid and the record still describe the former three-figure file.
        EXPECT_EQ(cell(3, 1), u"220"_s);
        EXPECT_EQ(tepaModule().record().NumPoleFigures, 3);
    }
}

TEST_F(TepaWorkbench, MissingDemoFileWithoutSettingsShowsNoForm) {
    QFile::remove(work.file(u"DEMO3.XPa"_s));
    tepaModule().Load();
    EXPECT_EQ(shell().ErrorFlag, -1);
    // The second of the two TEPADefault boxes warns about the missing demonstration file.
    ASSERT_EQ(boxTitles(), (QStringList{u"TEPADefault"_s, u"TEPADefault"_s}));
    EXPECT_EQ(fake.boxes[1].text, u"WARNING!\nDefault data file "_s + work.file(u"DEMO3.XPa"_s) + u" is missing."_s);
    const kit::WorkbenchForm* form = tepaModule().loadedForm();
    // Either no form was created or it is not shown.
    EXPECT_TRUE(!form || !form->isVisible());
}

}  // namespace
}  // namespace quindol::testing
