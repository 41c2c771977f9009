// The GAMO workbench through its form: the number of plots of a series, the counts shown afresh
// on every opening, the refused counts, the hkl file (opened, missing, created in its dialog and
// read back), and one run that writes GAMO.CFG, GAMO1.INP and GAMO2.INP, clears old plots,
// reports nothing and copies the plot.
#include "acquire_convert_display/gamo/ModuleGAMO.h"
#include "acquire_convert_display/gamo/ModuleHKL.h"
#include "forms/GridCells.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Runs the GAMO workbench on its demonstration orientation file and its default hkl file, both
// installed for every test.
class GamoWorkbench : public DeclaredWorkbenchTest<gamoModule> {
public:  // the table of refused runs changes the form through these
    using DeclaredWorkbenchTest::control;

protected:
    // The base setup runs first. If it failed fatally, the demonstration files are not installed.
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        // Both files must be present for the default load, as the test of the missing hkl file
        // shows.
        ASSERT_TRUE(installDemo(u"DEMO1.CPa"_s));
        ASSERT_TRUE(installDemo(u"cub100.hkl"_s));
    }

    // An orientation file of `count` orientations (Bunge angles) at `relativePath` in WorkDir.
    QString orientationFile(const QString& relativePath, int count) const {
        // The header title is padded to 75 characters. The count sits on its own line followed by
        // 0, and the closing "B" is what the form reads as its Euler convention.
        QByteArray bytes = QByteArray("Sample orientations").leftJustified(75) +
                           "\nSAMPLE.CPa\n7 1\n1.000 1.000 1.000 90.000 90.000 90.000\n0 8.0 0 1\n" +
                           QByteArray::number(count) + " 0\nB\n";
        // Every orientation line is the same, so only the count matters to the tests.
        for (int k = 0; k < count; ++k) bytes += "  010.00  020.00  030.00 01.00  0.00  0.00  0.00 008.0  0 0000\n";
        const QString path = work.file(relativePath);
        // Folders in the relative path are created first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        work.write(relativePath, bytes);
        return path;
    }

    // Changes the orientation file as ChangeFile does.
    void chooseOrientations(const QString& path) {
        // The answer is queued before the click opens the dialog.
        fake.chooseFile(path);
        click(u"CommandChangeFile"_s);
    }

    QRadioButton* option(const QString& name) const { return control<QRadioButton>(name); }

    // Splitting on '\n' leaves an empty element after the final newline. Index 0 is "0 200", index
    // 6 is the number of plots and index 10 is the radius.
    QByteArrayList cfgLines() const { return work.read(u"GAMO.CFG"_s).split('\n'); }

    // Runs with the contract program standing in for GAMO.
    void run(const QString& outputs = u"GAMO1.EPS"_s) {
        // The default output GAMO1.EPS gives the run a plot to copy.
        ASSERT_TRUE(installSucceedingProgram(outputs));
        click(u"CommandRun"_s);
    }

    // Returns null once the dialog has closed, which the tests use to see that it is gone.
    static FormHKL* hklDialog() { return loadedHklDialog(); }

    // Lets the dialog's timer ask for the file name, as it does once the dialog is on screen.
    static void waitForTimer(FormHKL* dialog) {
        // Processes events in slices of 20 ms until Timer1 stops or 5 seconds pass, so the queued
        // file answer is taken before the test goes on.
        QElapsedTimer waited;
        waited.start();
        while (dialog->Timer1->isActive() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(dialog->Timer1->isActive());
    }
};

// Checks how many plots a series gets from the orientations skipped and the orientations per plot.
TEST_F(GamoWorkbench, SeriesHasTheOrientationsPerPlotRoundedToEvenAndAtMostSixteen) {
    const QString thousand = orientationFile(u"thousand.CPa"_s, 1000);
    // Plots are (1000 - skip) / per plot, rounded half to even and capped at 16. For example
    // 900/200 = 4.5 gives 4, 700/200 = 3.5 also gives 4, 1000/400 = 2.5 gives 2, and 1000/50 = 20
    // is capped at 16.
    const struct {
        const char *skip, *perPlot, *plots;
    } cases[] = {{"100", "200", "4"}, {"0", "50", "16"}, {"0", "400", "2"}, {"0", "1000", "1"}, {"300", "200", "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.skip) + " skipped, " + c.perPlot + " per plot");
        load();
        chooseOrientations(thousand);
        EXPECT_EQ(control(u"TextTotgrain"_s)->text(), u"1000"_s);
        option(u"OptionSixteenPoleFigures"_s)->click();
        control(u"Textnskip"_s)->setText(QString::fromLatin1(c.skip));
        control(u"Textngrain"_s)->setText(QString::fromLatin1(c.perPlot));
        run();
        EXPECT_EQ(shell().ErrorFlag, 0);
        const QByteArrayList lines = cfgLines();
        // At least 21 lines are required so the indexes below cannot fall off the end.
        ASSERT_GE(lines.size(), 21);
        EXPECT_EQ(lines[6], c.plots);
        // Every series in this table is written with a radius of 2, whatever the box showed.
        EXPECT_EQ(lines[10], "2");  // the series' radius
        EXPECT_EQ(lines[13], c.skip);
        EXPECT_EQ(lines[14], c.perPlot);
        click(u"CommandCancel"_s);
    }

    // A single plot keeps its radius.
    load();
    chooseOrientations(thousand);
    option(u"OptionSinglePoleFigure"_s)->click();
    // A single plot starts with a radius of 8, and the radius can be edited.
    EXPECT_EQ(control(u"TextPlotRadius"_s)->text(), u"8"_s);
    control(u"TextPlotRadius"_s)->setText(u"6.5"_s);
    control(u"Textngrain"_s)->setText(u"50"_s);
    run();
    EXPECT_EQ(cfgLines()[6], "1");
    // The typed radius of 6.5 is written as it is.
    EXPECT_EQ(cfgLines()[10], "6.5");
}

TEST_F(GamoWorkbench, ReopeningShowsNoSkipAndEveryOrientationWhateverTheSettingsHeld) {
    const QString thousand = orientationFile(u"thousand.CPa"_s, 1000);
    // The saved settings hold 100 skipped and 200 per plot, a radius of 5 and 0.5, 7 and 2 for the
    // weight boxes.
    work.write(u"GAMO.CFG"_s, "0 200\n\"Saved\"\n" + thousand.toUtf8() +
                                  "\ncub100.hkl\n4\n0\n4\n1 2 3\n3\n1\n5\n1\n1\n100\n200\n0.5\n7\n2\n0 0 0 0 0\n"
                                  "0 0 0 0 0\n0 0 0 0 0\n");
    load();
    EXPECT_EQ(control(u"TextTotgrain"_s)->text(), u"1000"_s);
    // The skip and per-plot boxes ignore the saved 100 and 200. They show no skip and the file's
    // 1000 orientations.
    EXPECT_EQ(control(u"Textnskip"_s)->text(), u"0"_s);
    EXPECT_EQ(control(u"Textngrain"_s)->text(), u"1000"_s);
    EXPECT_EQ(control(u"Textwgtmin"_s)->text(), u"0.5"_s);
    EXPECT_EQ(control(u"Texticel"_s)->text(), u"7"_s);
    EXPECT_EQ(control(u"Textiwcode"_s)->text(), u"2"_s);
    EXPECT_TRUE(option(u"OptionSixteenPoleFigures"_s)->isChecked());
    EXPECT_EQ(control(u"TextPlotRadius"_s)->text(), u"5"_s);  // the stored radius, shown as it is
    // The box is disabled because up to 16 plots are chosen.
    EXPECT_FALSE(control(u"TextPlotRadius"_s)->isEnabled());
    EXPECT_TRUE(option(u"OptionReducedSector"_s)->isChecked());
    EXPECT_TRUE(option(u"OptionStereographic"_s)->isChecked());
    // The orientation file's header, read after the settings, brings its own sample symmetry.
    EXPECT_EQ(control<QComboBox>(u"ComboSampleSymmetry"_s)->currentText(), u"No symmetry"_s);
    EXPECT_EQ(control<QComboBox>(u"ComboEuler"_s)->currentIndex(), 1);  // the file's "B"
    EXPECT_EQ(control<QComboBox>(u"ComboOutputDevice"_s)->currentIndex(), 4);
    EXPECT_EQ(control(u"TextHKLfilename"_s)->text(), u"cub100.hkl"_s);
    EXPECT_EQ(control(u"Text4"_s)->text(), u"90"_s);

    // "Up to 16" takes its fixed radius again; a single plot starts from 8.
    option(u"OptionSinglePoleFigure"_s)->click();
    EXPECT_EQ(control(u"TextPlotRadius"_s)->text(), u"8"_s);
    EXPECT_TRUE(control(u"TextPlotRadius"_s)->isEnabled());
    option(u"OptionSixteenPoleFigures"_s)->click();
    // Switching back sets the radius to 2, not to the 5 that was read.
    EXPECT_EQ(control(u"TextPlotRadius"_s)->text(), u"2"_s);
}

// Each case puts one setting out of its range. The load still goes on, and its first box is a
// GAMOReadCFG warning.
TEST_F(GamoWorkbench, OutOfRangeSettingsOnlyWarn) {
    const QByteArray head = "0 200\n\"Saved\"\n" + work.file(u"DEMO1.CPa"_s).toUtf8() + "\ncub100.hkl\n";
    const QByteArray tail = "1\n0\n1\n0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n";
    const struct {
        QByteArray middle;
        QString text;
    } cases[] = {{"3\n0\n17\n1 2 3\n1\n0\n8\n0\n1\n0\n", u"Number of Plots is out of Range"_s},
                 {"6\n0\n1\n1 2 3\n1\n0\n8\n0\n1\n0\n", u"Output Device is out of Range"_s},
                 {"3\n5\n1\n1 2 3\n1\n0\n8\n0\n1\n0\n", u"Plotter Port is out of Range"_s},
                 {"3\n0\n1\n1 2 3\n1\n0\n12\n0\n1\n0\n", u"Plot Radius is out of Range =  12"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        work.write(u"GAMO.CFG"_s, head + c.middle + tail);
        gamoModule().Load();
        ASSERT_FALSE(boxTitles().isEmpty());
        EXPECT_EQ(boxTitles().first(), u"GAMOReadCFG"_s);
        EXPECT_EQ(fake.boxes.first().text, c.text);
        // The form is unloaded if one was made, so the next Load reads the next file from scratch.
        if (auto* form = gamoModule().loadedForm()) form->unload();
        forgetBoxes();
    }
}

TEST_F(GamoWorkbench, RefusedCountsStopTheRunAtTheirBox) {
    // Each case changes one box against the demonstration file's five orientations and then runs.
    // The focus column names the box that should hold the focus after the refusal.
    const struct {
        const char* name;
        std::function<void(GamoWorkbench&)> change;
        QString text, focus;
    } cases[] = {
        {"none per plot", [](GamoWorkbench& t) { t.control(u"Textngrain"_s)->setText(u"0"_s); },
         u"Used grain number is <1 or >5000"_s, u"Textngrain"_s},
        {"more per plot than in the file", [](GamoWorkbench& t) { t.control(u"Textngrain"_s)->setText(u"6"_s); },
         u"Used grain number > number of orientations"_s, u"Textngrain"_s},
        {"more skipped than in the file", [](GamoWorkbench& t) { t.control(u"Textnskip"_s)->setText(u"6"_s); },
         u"Skipped grain number > number of orientations"_s, u"Textngrain"_s},
        {"weight", [](GamoWorkbench& t) { t.control(u"Textwgtmin"_s)->setText(u"1001"_s); },
         u"Minimum Weight is out of Range"_s, u"Textwgtmin"_s},
        {"single orientation", [](GamoWorkbench& t) { t.control(u"Texticel"_s)->setText(u"5001"_s); },
         u"Single Grain Number is out of Range"_s, u"Texticel"_s},
        {"weight index", [](GamoWorkbench& t) { t.control(u"Textiwcode"_s)->setText(u"6"_s); },
         u"Weight Code is out of Range"_s, u"Textiwcode"_s},
        {"radius", [](GamoWorkbench& t) { t.control(u"TextPlotRadius"_s)->setText(u"10.5"_s); },
         u"Radius is out of Range"_s, u"TextPlotRadius"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no saved settings, every load starts from the defaults. The file's absence
        // afterwards also shows that the refused run wrote nothing.
        QFile::remove(work.file(u"GAMO.CFG"_s));
        kit::WorkbenchForm& f = load();  // the demonstration file's five components, a single plot
        f.activateWindow();
        // Waiting for the window to become active lets focusWidget report the box that the refusal
        // focused.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        c.change(*this);
        ASSERT_TRUE(installSucceedingProgram(u"GAMO1.EPS"_s));
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
        EXPECT_EQ(fake.boxes[0].text, c.text);
        EXPECT_EQ(QApplication::focusWidget(), control(c.focus));
        EXPECT_FALSE(QFile::exists(work.file(u"GAMO.CFG"_s)));
        EXPECT_FALSE(QFile::exists(work.file(u"Temp.BAT"_s)));
        click(u"CommandCancel"_s);
        forgetBoxes();
    }
}

TEST_F(GamoWorkbench, HklFileOpenedOrMissingOnlyWarns) {
    load();
    QDir().mkpath(work.file(u"other"_s));
    // The first line gives three lengths, three angles and a last number. Text3 takes the third
    // value and Text6 the sixth.
    work.write(u"other/hex.hkl"_s, "3.21 3.21 5.21 90 90 120 9\n1 0 0\n");
    fake.chooseFile(work.file(u"other/hex.hkl"_s));
    click(u"CommandChangeHKLfile"_s);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextHKLfilename"_s)->text(), work.file(u"other/hex.hkl"_s));
    EXPECT_EQ(control(u"Text3"_s)->text(), u"5.21"_s);
    EXPECT_EQ(control(u"Text6"_s)->text(), u"120"_s);

    // A file whose first line is not the lattice: a warning; the boxes keep their texts.
    work.write(u"other/bad.hkl"_s, "a b c\n");
    fake.chooseFile(work.file(u"other/bad.hkl"_s));
    click(u"CommandChangeHKLfile"_s);
    // The bad first line gives one GAMOrefresh box and one beep, and the lattice boxes keep what
    // they held.
    EXPECT_EQ(boxTitles(), QStringList{u"GAMOrefresh"_s});
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(control(u"Text3"_s)->text(), u"5.21"_s);
    forgetBoxes();

    // The chosen file stays when another orientation file is read.
    fake.chooseFile(work.file(u"other/hex.hkl"_s));
    click(u"CommandChangeHKLfile"_s);
    chooseOrientations(orientationFile(u"five.CPa"_s, 5));
    // Reading another orientation file leaves the chosen hkl file in place.
    EXPECT_EQ(control(u"TextHKLfilename"_s)->text(), work.file(u"other/hex.hkl"_s));

    // Named in the settings but gone: the form opens after the warning.
    click(u"CommandCancel"_s);
    // The saved settings name an hkl file that does not exist.
    work.write(u"GAMO.CFG"_s, "0 200\n\"Saved\"\n" + work.file(u"DEMO1.CPa"_s).toUtf8() +
                                  "\ngone.hkl\n3\n0\n1\n1 2 3\n1\n0\n8\n0\n1\n0\n1\n0\n0\n0\n"
                                  "0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n");
    gamoModule().Load();
    // The load still succeeds. There is a single GAMOrefresh warning, the name is shown as saved
    // and the lattice boxes are empty.
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(boxTitles(), QStringList{u"GAMOrefresh"_s}) << boxTitles().join(u", "_s).toStdString();
    EXPECT_EQ(control(u"TextHKLfilename"_s)->text(), u"gone.hkl"_s);
    EXPECT_EQ(control(u"Text1"_s)->text(), QString());
}

// Checks the load when there are no saved settings and the default hkl file is missing.
TEST_F(GamoWorkbench, DefaultWithoutItsHklFileEndsTheLoad) {
    QFile::remove(work.file(u"cub100.hkl"_s));
    gamoModule().Load();
    EXPECT_EQ(shell().ErrorFlag, -1);
    // The GAMODefault box comes before the GAMOLoad box, and the load fails with ErrorFlag -1.
    EXPECT_EQ(boxTitles(), (QStringList{u"GAMODefault"_s, u"GAMOLoad"_s}));
    EXPECT_EQ(gamoModule().loadedForm() ? gamoModule().loadedForm()->isVisible() : false, false);
}

TEST_F(GamoWorkbench, HklDialogWritesTheListedReflectionsAndTheFormReadsThemBack) {
    load();
    const QString created = work.file(u"made/cub110.hkl"_s);
    QDir().mkpath(QFileInfo(created).absolutePath());
    bool formHidden = false;
    // The callback runs while the dialog is on screen. At that point the main form is hidden, and
    // the dialog shows its defaults: symmetry index 6, a of 1, gamma of 90, 26 grid rows and L
    // heading column 3.
    display.whileShown(u"FormHKL"_s, [&](QDialog&) {
        formHidden = !form().isVisible();
        FormHKL* dialog = hklDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), u"Create HKL File for GAMO"_s);
        EXPECT_EQ(dialog->findChild<QComboBox*>(u"ComboCrystalSymmetry"_s)->currentIndex(), 6);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(u"TextA"_s)->text(), u"1"_s);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(u"TextGamma"_s)->text(), u"90"_s);
        EXPECT_EQ(gridRows(dialog->GridHKL), 26);
        EXPECT_EQ(gridText(dialog->GridHKL, 0, 3), u"L"_s);
    });
    fake.chooseFile(created);
    click(u"Command1"_s);
    EXPECT_TRUE(formHidden);
    FormHKL* dialog = hklDialog();
    ASSERT_NE(dialog, nullptr);
    // Waiting for the timer lets the dialog take the queued path as its file name.
    waitForTimer(dialog);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(u"TextHKLfilename"_s)->text(), created);

    // Nothing listed yet.
    auto ok = [&] { dialog->findChild<QPushButton*>(u"CommandRun"_s)->click(); };
    ok();
    ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Error : You must specify at least one HKL to calculate"_s);
    // The empty list is refused before any file is created.
    EXPECT_FALSE(QFile::exists(created));
    forgetBoxes();

    // The editor refuses an index beyond 16.
    setGridCurrent(dialog->GridHKL, 2, 1);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"TextHKL"_s), u"17"_s);
    EXPECT_EQ(fake.boxes.value(0).text, u"Enter a value between -16 and 16\n(column \"H\", row 2)"_s);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(u"TextHKL"_s)->text(), u"0"_s);
    forgetBoxes();

    // Reflections in rows 1 and 3, row 2 left empty; tetragonal in the Schoenflies names.
    setGridText(dialog->GridHKL, 1, 1, u"1"_s);
    setGridText(dialog->GridHKL, 1, 2, u"1"_s);
    setGridText(dialog->GridHKL, 3, 1, u"-1"_s);
    setGridText(dialog->GridHKL, 3, 3, u"2"_s);
    auto* symmetry = dialog->findChild<QComboBox*>(u"ComboCrystalSymmetry"_s);
    symmetry->setCurrentIndex(3);
    dialog->findChild<QRadioButton*>(u"OptionSchoenflies"_s)->click();
    // Switching to the Schoenflies names keeps the chosen symmetry index.
    EXPECT_EQ(symmetry->currentIndex(), 3);
    dialog->findChild<QLineEdit*>(u"TextA"_s)->setText(u"3.5"_s);
    dialog->findChild<QLineEdit*>(u"TextB"_s)->setText(u"3.5"_s);
    dialog->findChild<QLineEdit*>(u"TextC"_s)->setText(u"5.25"_s);
    ok();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(work.read(u"made/cub110.hkl"_s), "3.5 3.5 5.25 90 90 90 4\n1 1 0\n-1 0 2\n");
    // A successful write closes the dialog.
    EXPECT_EQ(hklDialog(), nullptr);

    // The form shows the new file; the run hands it to the program.
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(control(u"TextHKLfilename"_s)->text(), created);
    EXPECT_EQ(control(u"Text3"_s)->text(), u"5.25"_s);
    run();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(cfgLines()[3], created.toUtf8());
    EXPECT_EQ(work.read(u"GAMO2.INP"_s), work.read(u"made/cub110.hkl"_s));
}

TEST_F(GamoWorkbench, HklDialogWantsAFileNameAndClearsItsGrid) {
    load();
    fake.cancelFileDialog();
    // The file dialog is cancelled, so the HKL dialog opens with no file name.
    click(u"Command1"_s);
    FormHKL* dialog = hklDialog();
    ASSERT_NE(dialog, nullptr);
    waitForTimer(dialog);
    setGridText(dialog->GridHKL, 2, 2, u"1"_s);
    dialog->findChild<QPushButton*>(u"CommandRun"_s)->click();
    ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Error : You must specify the filename"_s);
    // Command1 sets every cell back to 0, down to the last row, 25, and the last column.
    dialog->findChild<QPushButton*>(u"Command1"_s)->click();
    EXPECT_EQ(gridText(dialog->GridHKL, 2, 2), u"0"_s);
    EXPECT_EQ(gridText(dialog->GridHKL, 25, 3), u"0"_s);
    dialog->findChild<QPushButton*>(u"CommandCancel"_s)->click();
    EXPECT_EQ(hklDialog(), nullptr);
    EXPECT_TRUE(form().isVisible());
    // Cancelling the dialog leaves the form's hkl file as it was.
    EXPECT_EQ(control(u"TextHKLfilename"_s)->text(), u"cub100.hkl"_s);
}

// Checks a full run: the files written, the old plots cleared and the plot copied without any box.
TEST_F(GamoWorkbench, RunWritesTheFilesClearsOldPlotsAndCopiesThePlotSilently) {
    const QString data = orientationFile(u"user/SAMPLE.CPa"_s, 12);
    // Leftover plots are put in WorkDir so the run can be seen to clear them.
    work.write(u"GAMO.EPS"_s, "old");
    work.write(u"OTHER.EPS"_s, "old");
    work.write(u"GAMO1.PS"_s, "a plot of an earlier run");
    load();
    chooseOrientations(data);
    control(u"TextTitle"_s)->setText(u"Twelve"_s);
    control<QComboBox>(u"ComboOutputDevice"_s)->setCurrentIndex(4);
    control<QComboBox>(u"ComboSampleSymmetry"_s)->setCurrentIndex(2);
    option(u"OptionStereographic"_s)->click();
    option(u"OptionReducedSector"_s)->click();
    option(u"OptionSixteenPoleFigures"_s)->click();
    control(u"Textnskip"_s)->setText(u"2"_s);
    control(u"Textngrain"_s)->setText(u"4"_s);
    control(u"Textwgtmin"_s)->setText(u"0.25"_s);
    control(u"Texticel"_s)->setText(u"3"_s);
    control(u"Textiwcode"_s)->setText(u"1"_s);

    run();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(boxTitles(), QStringList{});
    const QByteArray expected = "0 200\n\"" + QByteArray("Twelve").leftJustified(75) + "\"\n" + data.toUtf8() +
                                "\ncub100.hkl\n4\n0\n2\n1 2 3\n3\n1\n2\n1\n2\n2\n4\n0.25\n3\n1\n"
                                "0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n";
    EXPECT_EQ(work.read(u"GAMO.CFG"_s).toStdString(), expected.toStdString());
    EXPECT_EQ(work.read(u"GAMO1.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"GAMO2.INP"_s), work.read(u"cub100.hkl"_s));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "GAMO2\n");
    // OTHER.EPS and the old GAMO1.PS are deleted by the run.
    EXPECT_FALSE(QFile::exists(work.file(u"OTHER.EPS"_s)));
    EXPECT_FALSE(QFile::exists(work.file(u"GAMO1.PS"_s)));
    // The program wrote its own file name into GAMO1.EPS, so these bytes show that the copy under
    // the data's base came from it.
    EXPECT_EQ(fileBytes(work.file(u"user/SAMPLE.EPS"_s)), "GAMO1.EPS\n");
    EXPECT_FALSE(QFile::exists(work.file(u"user/SAMPLE.PS"_s)));
    EXPECT_TRUE(form().isVisible());  // hidden and shown again
}

}  // namespace
}  // namespace quindol::testing
