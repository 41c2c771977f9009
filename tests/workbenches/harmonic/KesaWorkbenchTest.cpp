// The KESA workbench driven through its form: Load with and without its settings file, the
// linked skip and use boxes, the symmetry lists, the lattice checks and the checks of Save.
#include "KesaFixture.h"

#include "app/FormQUINDOL.h"
#include "app/HelpContext.h"
#include "app/WorkbenchCatalog.h"
#include "forms/FileChoosers.h"
#include "forms/OptionLists.h"
#include "registry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using KesaWorkbench = KesaTest;

// The whole text KESALoad shows under the title KESADefault when it falls back to the program
// defaults. Tests compare it exactly, so any change to its wording or its line break has to be
// made here as well.
const QString kDefaultWarning = u"WARNING!\nNo CFG file or error. Updating with default."_s;

// Collects the entries of a combo box in order, so that a test can compare the whole list at once
// with the expected symbol lists.
QStringList comboItems(const QComboBox* combo) {
    QStringList items;
    for (int n = 0; n < combo->count(); ++n) items << combo->itemText(n);
    return items;
}

// KESA2.CFG as the workbench writes it, with the settings given.
QByteArray settingsFile(const QByteArray& gauss, const QByteArray& lmax) {
    return "0 200\n\"Saved title\"\n/somewhere/else.CPT\n3 2\n2 3 4 90 90 90\n3\n1\n250 150 2\n0.5 0.25 7\n" +
           gauss + "\n" + lmax + " 1\n";
}

// The menu entry is reached through the object names of the menu and of its action, and FormKESA
// must be the only form shown.
TEST_F(KesaWorkbench, HarmonicMenuEntryOpensTheWorkbench) {
    triggerMenuEntry(u"MenuHarmonic"_s, u"MenuHarmonicKESA"_s, u"KESA"_s);
    EXPECT_EQ(display.shown, QStringList{u"FormKESA"_s});
}

// When no KESA2.CFG is present, loading shows exactly one warning and then opens the form. The
// options come from the program defaults, and the data, title and symmetry come from DEMO2.CPa.
TEST_F(KesaWorkbench, WithoutSettingsFileTheDefaultsAndTheDemonstrationFileAreShown) {
    KESALoad();

    // This is an ASSERT so that the reads of fake.boxes[0] below stay in range.
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, u"KESADefault"_s);
    EXPECT_EQ(fake.boxes[0].text, kDefaultWarning);
    EXPECT_EQ(display.shown, QStringList{u"FormKESA"_s});

    FormKESA& f = form();
    EXPECT_EQ(f.windowTitle(), u"KESA: Harmonic Coefficients from Individual Orientations"_s);
    EXPECT_EQ(helpContext(f), 48);
    // The path box only shows the file and is disabled. The file can be changed only through
    // CommandChangeFile, as the skip-and-use test does.
    EXPECT_EQ(f.TextDataFile->text(), work.file(u"DEMO2.CPa"_s));
    EXPECT_FALSE(f.TextDataFile->isEnabled());
    EXPECT_TRUE(f.TextTitle->text().startsWith(u"Cu sheet, 90% cold rolled"_s));  // the file's header
    EXPECT_EQ(f.TextSTNumber->text(), u"400"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAns"_s)->text(), u"400"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAnskip"_s)->text(), u"0"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAnphase"_s)->text(), u"1"_s);
    // All three minimum weights start at zero.
    for (QLineEdit* weight : {f.control<QLineEdit>(u"TextKESAwmin1"_s), f.control<QLineEdit>(u"TextKESAwmin2"_s), f.control<QLineEdit>(u"TextKESAwmin3"_s)}) EXPECT_EQ(weight->text(), u"0"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAGauss"_s)->text(), u"10"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAlmax"_s)->text(), u"22"_s);
    EXPECT_TRUE(f.FormatOptions[0]->isChecked());
    EXPECT_FALSE(f.CheckTrans->isChecked());

    // Shown, not edited: the file's convention (Bunge) and symmetry (cubic, no sample symmetry).
    EXPECT_FALSE(f.ComboEuler->isEnabled());
    EXPECT_EQ(comboItems(f.ComboEuler), eulerConventionEntries(1));
    EXPECT_EQ(f.ComboEuler->currentIndex(), 1);
    EXPECT_TRUE(f.OptionInternational->isChecked());
    EXPECT_EQ(f.ComboCrystalSymmetry->currentIndex(), 6);
    // The false argument goes with OptionInternational being checked. The later tests pass true
    // once OptionSchoenflies is checked.
    EXPECT_EQ(comboItems(f.ComboSampleSymmetry), sampleSymmetrySymbols(false));
    EXPECT_EQ(f.ComboSampleSymmetry->currentIndex(), 0);
    EXPECT_EQ(f.TextA->text(), u"1"_s);
    EXPECT_FALSE(f.TextA->isEnabled());  // cubic fixes the lengths
}

// KESADefault fills the record without any form. ErrorFlag 0 means success here, while -1 marks a
// refusal in the other tests.
TEST_F(KesaWorkbench, DefaultSetsTheTitleAndTheProgramDefaults) {
    KESADefault();
    const DatasetRecord& r = kesaRecord();
    EXPECT_EQ(shell().ErrorFlag, 0);
    // The title is compared after trimming, so any padding of the stored title does not affect the
    // test.
    EXPECT_EQ(r.Title.trimmed(), u"Default for KESA"_s);
    EXPECT_EQ(r.Lmax, 22);
    EXPECT_EQ(r.GaussWidth, 10.0f);
    EXPECT_EQ(r.NumOrientations, 400);
    EXPECT_EQ(r.NumPhases, 1);
    EXPECT_EQ(r.FileType, 1);
}

// Without the demonstration file, loading shows the usual default warning and then a second
// KESADefault box naming the missing path. It sets ErrorFlag to -1 and never shows the form.
TEST_F(KesaWorkbench, MissingDemonstrationFileKeepsTheFormClosed) {
    QFile::remove(work.file(u"DEMO2.CPa"_s));
    KESALoad();

    EXPECT_EQ(shell().ErrorFlag, -1);
    // The braced list is wrapped in parentheses because its comma would otherwise split the
    // macro's arguments.
    ASSERT_EQ(boxTitles(), (QStringList{u"KESADefault"_s, u"KESADefault"_s}));
    EXPECT_EQ(fake.boxes[1].text, u"WARNING!\nDefault data file "_s + work.file(u"DEMO2.CPa"_s) + u" is missing."_s);
    EXPECT_TRUE(display.shown.isEmpty());
}

// When a settings file is present, the count, weight, Gauss and L max boxes take its values. The
// data file and the symmetry still come from DEMO2.CPa.
TEST_F(KesaWorkbench, SettingsFileGivesTheOptionsAndTheDemonstrationFileTheRest) {
    work.write(u"KESA2.CFG"_s, settingsFile("5", "30"));
    FormKESA& f = load();

    EXPECT_EQ(f.TextDataFile->text(), work.file(u"DEMO2.CPa"_s));  // the saved file is not reopened
    EXPECT_TRUE(f.TextTitle->text().startsWith(u"Cu sheet"_s));
    EXPECT_EQ(f.ComboCrystalSymmetry->currentIndex(), 6);          // symmetry of the file, not of line 4
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAnskip"_s)->text(), u"150"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAns"_s)->text(), u"250"_s);                    // 400 on the file less the skipped
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAnphase"_s)->text(), u"2"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAwmin1"_s)->text(), u"0.5"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAwmin2"_s)->text(), u"0.25"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAwmin3"_s)->text(), u"7"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAGauss"_s)->text(), u"5"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAlmax"_s)->text(), u"30"_s);
    // The file's header sets the format over the saved one.
    EXPECT_TRUE(f.FormatOptions[0]->isChecked());
}

// Each case edits the symmetry line of DEMO2.CPa and writes a settings file, then calls
// KESAReadCFG directly. For example, Gauss 100 passes and 101 fails, and L max 47 passes and 48
// fails. In the "7 5" and "12 1" cases a symmetry warning is the only box, even though the Gauss
// width 0.5 and, for "7 5", the L max 48 are out of range too. So a symmetry failure ends the
// range checks.
TEST_F(KesaWorkbench, ReadingTheSettingsWarnsAboutValuesOutOfRangeAndKeepsThem) {
    const struct {
        QByteArray symmetry;  // the demonstration file's symmetry line
        QByteArray gauss;
        QByteArray lmax;
        QStringList texts;
    } cases[] = {
        {"7 1", "10", "22", {}},
        {"7 1", "0.5", "48", {u"Gauss Width is out of Range"_s, u"L max is out of Range"_s}},
        {"7 1", "100", "1", {u"L max is out of Range"_s}},
        {"7 1", "101", "47", {u"Gauss Width is out of Range"_s}},
        {"7 0", "10", "22", {}},  // no sample symmetry: taken as 1
        {"7 5", "0.5", "48", {u"Sample Symmetry is out of Range"_s}},
        {"12 1", "0.5", "22", {u"Crystal Symmetry is out of Range =  12"_s}},
        {"0 1", "10", "22",
         {u"Crystal Symmetry and Lattice Parameters are Missing"_s, u"Crystal Symmetry is out of Range =  0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symmetry.toStdString() + " " + c.gauss.toStdString() + " " + c.lmax.toStdString());
        QByteArray demo = demoBytes();
        // The match includes the surrounding newlines so that only the whole "7 1" line is
        // replaced, not a "7 1" inside another line.
        demo.replace("\n7 1\n", "\n" + c.symmetry + "\n");
        work.write(u"DEMO2.CPa"_s, demo);
        work.write(u"KESA2.CFG"_s, settingsFile(c.gauss, c.lmax));
        // The boxes and the beep count are cleared, so that each case counts only its own
        // warnings.
        forgetBoxes();
        KESAReadCFG();

        // Warnings on reading never set ErrorFlag, and every box is a Warning titled KESAReadCFG.
        EXPECT_EQ(shell().ErrorFlag, 0);
        QStringList texts;
        for (const FakeUi::Box& box : fake.boxes) {
            EXPECT_EQ(box.title, u"KESAReadCFG"_s);
            EXPECT_EQ(box.icon, MsgIcon::Warning);
            texts << box.text;
        }
        EXPECT_EQ(texts, c.texts);
        // Each warning comes with one beep: for example, two texts give two beeps.
        EXPECT_EQ(fake.beeps, c.texts.size());
        // The skip count of 150 is read back in every case, whatever warnings came before it.
        EXPECT_EQ(kesaRecord().NumSkip, 150);  // the values read are kept
    }
    EXPECT_EQ(kesaRecord().SampleSymmetry, 1);
}

// The word "many" stands where a number is expected. Reading then fails with a Critical
// KESAReadCFG box and one beep, and KESADefault follows, so L max shows the default 22.
TEST_F(KesaWorkbench, UnreadableSettingsFileFallsBackToTheDefaults) {
    work.write(u"KESA2.CFG"_s, "0 200\n\"Saved title\"\nx\n7 1\n1 1 1 90 90 90\n2\n1\nmany 0 1\n");
    // The lambda runs KESALoad and then returns the form, so that f can be a reference bound only
    // after loading.
    FormKESA& f = [&]() -> FormKESA& {
        KESALoad();
        return form();
    }();

    ASSERT_EQ(boxTitles(), (QStringList{u"KESAReadCFG"_s, u"KESADefault"_s}));
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAlmax"_s)->text(), u"22"_s);
}

// After a 500-orientation file is chosen, the skip and use boxes stay complementary. Skip 100
// gives use 400, then use 450 gives skip 50, and no box is raised.
TEST_F(KesaWorkbench, SkipAndUseAlwaysAddUpToTheOrientationsOnTheFile) {
    const QString data = work.file(u"user/FIVE.CPT"_s);
    // The file lives in a subdirectory, which has to exist before it is written.
    QDir().mkpath(QFileInfo(data).absolutePath());
    work.write(u"user/FIVE.CPT"_s, orientationFile(500));
    FormKESA& f = load();
    fake.chooseFile(data);
    f.CommandChangeFile->click();
    ASSERT_EQ(f.TextDataFile->text(), data);
    // The chooser must have been opened with the CP? filter for *.cp? files.
    EXPECT_EQ(fake.fileRequests.last().filter, toQtNameFilters(chooserFilter(u"CP?"_s, u"*.cp?"_s)));
    EXPECT_EQ(f.TextSTNumber->text(), u"500"_s);
    // The form is activated so that focus can move. enterAndLeave types into the first box and
    // then moves focus to the other widget, and the linked box is updated at that point.
    activate(f);

    enterAndLeave(f.control<QLineEdit>(u"TextKESAnskip"_s), u"100"_s, f.control<QLineEdit>(u"TextKESAnphase"_s));
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAns"_s)->text(), u"400"_s);
    enterAndLeave(f.control<QLineEdit>(u"TextKESAns"_s), u"450"_s, f.control<QLineEdit>(u"TextKESAnphase"_s));
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAnskip"_s)->text(), u"50"_s);
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(KesaWorkbench, LatticeBoxesCheckTheNearestWholeNumber) {
    FormKESA& f = load();
    f.ComboCrystalSymmetry->setCurrentIndex(0);  // triclinic frees every lattice box
    ASSERT_TRUE(f.TextAlpha->isEnabled());
    activate(f);
    const struct {
        QLineEdit* box;
        QString typed;
        QString message;  // empty: accepted
        QString reset;
    } cases[] = {
        {f.TextA, u"0.4"_s, u"Enter a value greater than zero"_s, u"1"_s},
        {f.TextB, u"0.5"_s, u"Enter a value greater than zero"_s, u"1"_s},  // halves go to even: 0
        {f.TextC, u"0.6"_s, {}, {}},
        {f.TextA, u"1.5"_s, {}, {}},
        {f.TextAlpha, u"180.6"_s, u"Enter a value between 0 and 180"_s, u"90"_s},
        {f.TextBeta, u"180.4"_s, {}, {}},
        {f.TextGamma, u"-0.5"_s, {}, {}},
        {f.TextGamma, u"-0.6"_s, u"Enter a value between 0 and 180"_s, u"90"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed.toStdString());
        forgetBoxes();
        enterAndLeave(c.box, c.typed, f.TextTitle);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty());
            // An accepted value is left exactly as typed; only the check uses the rounded value.
            EXPECT_EQ(c.box->text(), c.typed);
            continue;
        }
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].text, c.message);
        EXPECT_EQ(fake.beeps, 1);
        // A refused box is reset, to 1 for a length and 90 for an angle, and keeps the focus.
        EXPECT_EQ(c.box->text(), c.reset);
        EXPECT_TRUE(c.box->hasFocus());
    }
}

// Tab index 1 is the MDF mode. It shows the MDF labels and hides the ODF ones, renames CheckTrans,
// fills the second list with crystal symbols and moves the crystal list back to its first entry.
TEST_F(KesaWorkbench, TheTabSwitchesLabelsAndTheSecondListBetweenOdfAndMdf) {
    FormKESA& f = load();
    EXPECT_EQ(f.ODFFrame->title(), u"Crystal and \"Sample\" Symmetry"_s);
    EXPECT_EQ(f.CheckTrans->text(), u"Transpose Crystal-\"Sample\" Symmetry"_s);  // as designed
    EXPECT_FALSE(f.isMdfMode());

    f.TabOdfMdf->setCurrentIndex(1);
    EXPECT_TRUE(f.isMdfMode());
    EXPECT_FALSE(f.Label1MDF->isHidden());
    EXPECT_FALSE(f.Label2MDF->isHidden());
    EXPECT_TRUE(f.Label1ODF->isHidden());
    EXPECT_TRUE(f.Label2ODF->isHidden());
    EXPECT_EQ(f.Label1MDF->text(), u"1st Crystal Symmetry"_s);
    EXPECT_EQ(f.CheckTrans->text(), u"Transpose 1st-2nd Crystal Symmetry"_s);
    EXPECT_EQ(comboItems(f.ComboSampleSymmetry), crystalSymmetrySymbols(false));
    EXPECT_EQ(f.ComboCrystalSymmetry->currentIndex(), 0);
    // The first entry's lattice rules apply here, so TextA becomes editable, unlike after a
    // notation refill.
    EXPECT_TRUE(f.TextA->isEnabled());  // the first entry's lattice rules: all free

    // In MDF mode the notation switch refills both lists with crystal symbols.
    f.OptionSchoenflies->setChecked(true);
    EXPECT_EQ(comboItems(f.ComboCrystalSymmetry), crystalSymmetrySymbols(true));
    EXPECT_EQ(comboItems(f.ComboSampleSymmetry), crystalSymmetrySymbols(true));

    // Going back to ODF restores the ODF labels and the sample list. CheckTrans now reads without
    // the quotes around Sample that it had at load.
    f.TabOdfMdf->setCurrentIndex(0);
    EXPECT_FALSE(f.Label1ODF->isHidden());
    EXPECT_TRUE(f.Label1MDF->isHidden());
    EXPECT_EQ(f.CheckTrans->text(), u"Transpose Crystal-Sample Symmetry"_s);
    EXPECT_EQ(comboItems(f.ComboSampleSymmetry), sampleSymmetrySymbols(false));
}

// Starting from the cubic file, a notation switch refills the lists without touching the lattice
// boxes. Picking an entry afterwards applies that entry's rules.
TEST_F(KesaWorkbench, NotationRefillAppliesNoLatticeRulesButAPickDoes) {
    FormKESA& f = load();
    ASSERT_FALSE(f.TextA->isEnabled());  // cubic: the lengths are fixed

    // The refill selects the first entry (triclinic, everything free) without its rules.
    f.OptionSchoenflies->setChecked(true);
    EXPECT_EQ(comboItems(f.ComboCrystalSymmetry), crystalSymmetrySymbols(true));
    EXPECT_EQ(comboItems(f.ComboSampleSymmetry), sampleSymmetrySymbols(true));
    EXPECT_EQ(f.ComboCrystalSymmetry->currentIndex(), 0);
    // TextA stays disabled although triclinic frees every box, which shows that the refill skipped
    // the rules.
    EXPECT_FALSE(f.TextA->isEnabled());

    // Picking hexagonal sets gamma to 120 and locks it, while it frees the length A.
    f.ComboCrystalSymmetry->setCurrentIndex(9);  // hexagonal
    EXPECT_EQ(f.TextGamma->text(), u"120"_s);
    EXPECT_FALSE(f.TextGamma->isEnabled());
    EXPECT_TRUE(f.TextA->isEnabled());
}

// Each case loads a fresh form, puts one bad value in a box and clicks Run. Run first shows its
// QUINDOL note about the fixed directory and then the check's KESARunCFG warning. It leaves
// ErrorFlag at -1, writes no KESA.CFG and leaves busy off.
TEST_F(KesaWorkbench, RunRefusesValuesOutOfRangeInTheOrderOfTheChecks) {
    const struct {
        QString box;
        QString typed;
        QString message;
    } cases[] = {
        {u"TextKESAlmax"_s, u"48"_s, u"L max is out of Range"_s},
        {u"TextKESAlmax"_s, u"0"_s, u"L max is out of Range"_s},
        {u"TextKESAGauss"_s, u"0.5"_s, u"Gauss Width is out of Range"_s},
        {u"TextKESAGauss"_s, u"100.5"_s, u"Gauss Width is out of Range"_s},
        {u"TextKESAnphase"_s, u"4"_s, u"Phase number is out of Range"_s},
        {u"TextKESAnphase"_s, u"0"_s, u"Phase number is out of Range"_s},
        {u"TextKESAnskip"_s, u"401"_s, u"Number of skips is out of Range"_s},
        {u"TextKESAns"_s, u"-1"_s, u"Number of skips is out of Range"_s},
        {u"TextSTNumber"_s, u"0"_s, u"Number of Orientations is out of Range"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " -> " + c.message.toStdString());
        FormKESA& f = load();
        f.control<QLineEdit>(c.box)->setText(c.typed);
        f.CommandRun->click();

        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"KESARunCFG"_s}));
        EXPECT_TRUE(fake.boxes[0].text.startsWith(u"For this procedure you need a directory "_s + fixedDir()));
        EXPECT_EQ(fake.boxes[1].text, c.message);
        EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Warning);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_FALSE(QFileInfo::exists(fixedFile(u"KESA.CFG"_s)));
        EXPECT_FALSE(fake.busy);
        // The form is cancelled so that the next case loads a new one.
        f.CommandCancel->click();
    }
    // Only the first failing check speaks.
    FormKESA& f = load();
    f.control<QLineEdit>(u"TextKESAlmax"_s)->setText(u"48"_s);
    f.control<QLineEdit>(u"TextKESAnphase"_s)->setText(u"4"_s);
    // Here KESASave is called directly, so no QUINDOL box comes first. With L max 48 and phase 4
    // both out of range, only the phase message appears, so the phase check runs before the L max
    // check.
    KESASave();
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].text, u"Phase number is out of Range"_s);
}

// A title pasted with a line break would add lines to KESA.CFG and shift the values after it
// (the orientation file's name among them): Run refuses it by name and writes nothing.
TEST_F(KesaWorkbench, RunRefusesATitleWithALineBreakAndWritesNothing) {
    // A line break in the title ends Run with a MiscMessage box after the QUINDOL note. No
    // KESA.CFG, KESA2.CFG or Temp.BAT is left behind.
    FormKESA& f = load();
    f.TextTitle->setText(u"Texture\n../outside.txt\n"_s);
    f.CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"MiscMessage"_s}));
    EXPECT_EQ(fake.boxes[1].text, u"The title holds a line break (U+000A), which a configuration file cannot "
                                  u"carry.\nRemove it from the title."_s);
    EXPECT_FALSE(QFileInfo::exists(fixedFile(u"KESA.CFG"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"KESA2.CFG"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
}

// Every value sits on an accepted bound: L max 47, Gauss 1, phase 3, and a skip of 400 equal to
// every orientation. The used count 0.5 is stored as 0. FormatOptions[3] is stored as FileType 4,
// the option index plus one, which matches index 0 and FileType 1 at load.
TEST_F(KesaWorkbench, SaveAcceptsTheBoundsAndRoundsTheCounts) {
    FormKESA& f = load();
    f.control<QLineEdit>(u"TextKESAlmax"_s)->setText(u"47"_s);
    f.control<QLineEdit>(u"TextKESAGauss"_s)->setText(u"1"_s);
    f.control<QLineEdit>(u"TextKESAnphase"_s)->setText(u"3"_s);  // accepted whatever the format
    f.control<QLineEdit>(u"TextKESAnskip"_s)->setText(u"400"_s);
    f.control<QLineEdit>(u"TextKESAns"_s)->setText(u"0.5"_s);     // halves to even: 0
    f.FormatOptions[3]->setChecked(true);
    f.CheckTrans->setChecked(true);
    KESASave();

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
    const DatasetRecord& r = kesaRecord();
    EXPECT_EQ(r.Lmax, 47);
    EXPECT_EQ(r.GaussWidth, 1.0f);
    EXPECT_EQ(r.NumPhases, 3);
    EXPECT_EQ(r.NumSkip, 400);
    EXPECT_EQ(r.NumUsed, 0);
    EXPECT_EQ(r.FileType, 4);
    EXPECT_EQ(r.TransposeFlag, 1);
}

// A count too large for its record field stops KESASave with a KESASave box reading "Overflow" and
// sets ErrorFlag to -1.
TEST_F(KesaWorkbench, CountTooLargeForItsFieldStopsTheSave) {
    FormKESA& f = load();
    f.control<QLineEdit>(u"TextKESAns"_s)->setText(u"3000000000"_s);
    KESASave();
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"KESASave"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Overflow"_s);
}

TEST_F(KesaWorkbench, HelpButtonShowsItsTopic) {
    FormKESA& f = load();
    // The help button sends context 66, which is not the form's own help context of 48 checked at
    // load.
    f.CommandHelp->click();
    EXPECT_EQ(fake.helpContexts, QList<int>{66});
}

}  // namespace
}  // namespace quindol::testing
