// The DOSA workbench driven through its form: Load with and without its configuration file,
// the rows of the pole-figure selection, Change File, the checks of Save.
#include "DosaFixture.h"

#include "app/FormQUINDOL.h"
#include "app/HelpContext.h"
#include "app/WorkbenchCatalog.h"
#include "forms/FileChoosers.h"
#include "registry.h"
#include "shell/core/readers/PoleFigureText.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using DosaWorkbench = DosaTest;

// Text of the warning box shown when no usable DOSA.CFG is read; several tests expect it as the
// first or second box of a load.
const QString kDefaultWarning = u"WARNING!\nNo CFG file or error. Updating with default."_s;

// DOSA.CFG for DEMO1.XPa: pole figure 2 unused, pole figure 3 overlapped by two reflections.
QByteArray demoCfg(const QString& dataFile, const QByteArray& symmetry = "7",
                   const QByteArray& poleFigures = "3") {
    // The tests below read the lines as follows: the tenth line gives ITZ, ABPRO, VITPRO, PEPS,
    // IZICK, IRP, R, RFAK, IANFSU and RFANF in that order (30, 0.25 and 4 land in TextITZ,
    // TextVITPRO and TextRFANF). The line after the count gives one line per pole figure, whose
    // fourth field is the number of overlapping reflections, or -1 for an unused one. The last
    // lines hold each overlapping reflection and its weight, as fractions.
    return "0 200\n\"Saved title\"\n" + dataFile.toUtf8() + "\n" + symmetry + " 1\n" +
           "1 1 1 90 90 90\n30 2 0.25 0.1 0 1 3 1.5 0 4\n" + poleFigures +
           "\n1 1 1 1 10 80\n2 0 0 -1 0 90\n2 2 0 2 5 85\n2 2 0 0.6\n3 1 1 0.4\n";
}

// The Process menu entry must show FormDOSA and nothing else.
TEST_F(DosaWorkbench, ProcessMenuEntryOpensTheWorkbench) {
    triggerMenuEntry(u"MenuProcess"_s, u"MenuProcessDOSA"_s, u"DOSA"_s);
    EXPECT_EQ(display.shown, QStringList{u"FormDOSA"_s});
}

// No DOSA.CFG exists here, so the load takes its defaults and warns exactly once, yet the form is
// still shown.
TEST_F(DosaWorkbench, FirstLoadFallsBackToTheDemonstrationFile) {
    DOSALoad();

    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, u"DOSADefault"_s);
    EXPECT_EQ(fake.boxes[0].text, kDefaultWarning);
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(display.shown, QStringList{u"FormDOSA"_s});

    FormDOSA& f = form();
    EXPECT_EQ(f.windowTitle(), u"DOSA: Calculation of ODF from Pole Figures"_s);
    // The form's own help context is 36, while its Help button asks for 35 (see
    // HelpCloseAndEscape).
    EXPECT_EQ(helpContext(f), 36);
    EXPECT_EQ(f.TextDataFile->text(), work.file(u"DEMO1.XPa"_s));
    // The data file can't be typed in; only Change File replaces it.
    EXPECT_FALSE(f.TextDataFile->isEnabled());
    // The refresh read the file again: its last title replaces "Default for DOSA".
    EXPECT_EQ(f.TextTitle->text(), u"Cu sheet, 90% cold rolled (demo) - pole figure 220"_s.leftJustified(75));
    EXPECT_EQ(f.ComboCrystalSymmetry->currentText(), u"432"_s);
    EXPECT_TRUE(f.OptionInternational->isChecked());
    for (const char* name : {"TextA", "TextB", "TextC"}) EXPECT_EQ(control(QString::fromLatin1(name))->text(), u"1"_s);
    // Cubic symmetry 432 fixes the angles, so TextGamma stays disabled while A, B and C show 1.
    EXPECT_FALSE(control(u"TextGamma"_s)->isEnabled());

    // The two lists pair up by index; the streamed n names the failing box's position.
    const QStringList iteration = {u"TextITZ"_s,   u"TextABPRO"_s, u"TextVITPRO"_s, u"TextPEPS"_s,   u"TextIZICK"_s,
                                   u"TextIRP"_s,   u"TextR"_s,     u"TextRFAK"_s,   u"TextIANFSU"_s, u"TextRFANF"_s};
    const QStringList defaults = {u"20"_s, u"1"_s, u"0.3"_s, u"0.05"_s, u"1"_s, u"0"_s, u"2"_s, u"1.1"_s, u"1"_s, u"2"_s};
    for (int n = 0; n < iteration.size(); ++n) EXPECT_EQ(control(iteration[n])->text(), defaults[n]) << n;
    // The record keeps the title unpadded, while the form's box holds it padded to 75 characters.
    EXPECT_EQ(dosaRecord().Title, u"Cu sheet, 90% cold rolled (demo) - pole figure 220"_s);
}

// DEMO1.XPa holds three pole figures, so rows 0 to 2 are enabled and checked, and every later row
// up to MaxPoleFigures is disabled and blank.
TEST_F(DosaWorkbench, ThreePoleFiguresEnableRowsOneToThreeOnly) {
    FormDOSA& f = load();
    for (int j = 0; j < MaxPoleFigures; ++j) {
        SCOPED_TRACE(j);
        const bool used = j < 3;
        EXPECT_EQ(f.Check1[j]->isEnabled(), used);
        EXPECT_EQ(f.Check1[j]->isChecked(), used);
        EXPECT_EQ(f.Textthetamin[j]->isEnabled(), used);
        EXPECT_EQ(f.Textthetamax[j]->isEnabled(), used);
        if (!used) {
            EXPECT_TRUE(f.Check1[j]->text().isEmpty());
            EXPECT_TRUE(f.Textthetamin[j]->text().isEmpty());
            EXPECT_TRUE(f.Textthetamax[j]->text().isEmpty());
        }
        EXPECT_FALSE(f.isOverlapped(j));
    }
    EXPECT_EQ(rowTexts("Check1", 3), (QStringList{u"111"_s, u"200"_s, u"220"_s}));
    EXPECT_EQ(rowTexts("Textthetamin", 3), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(rowTexts("Textthetamax", 3), (QStringList{u"90"_s, u"90"_s, u"90"_s}));
    EXPECT_EQ(f.TextSelectedPoleFigures->text(), u"3"_s);

    // The count follows the boxes.
    f.Check1[1]->click();
    // Unchecking the second row drops the selected count from 3 to 2, and checking it again brings
    // it back to 3.
    EXPECT_EQ(f.TextSelectedPoleFigures->text(), u"2"_s);
    f.Check1[1]->click();
    EXPECT_EQ(f.TextSelectedPoleFigures->text(), u"3"_s);
}

// With a configuration pointing at DEMO1.XPa no box appears; the iteration values come from the
// file, but the polar ranges 10/80 and 5/85 written in it are replaced by the data file's 0/90.
TEST_F(DosaWorkbench, ConfigurationGivesParametersAndOverlapsDataFileGivesReflections) {
    work.write(u"DOSA.CFG"_s, demoCfg(work.file(u"DEMO1.XPa"_s)));
    DOSALoad();
    EXPECT_TRUE(fake.boxes.isEmpty());
    FormDOSA& f = form();

    EXPECT_EQ(f.control<QLineEdit>(u"TextITZ"_s)->text(), u"30"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextVITPRO"_s)->text(), u"0.25"_s);
    EXPECT_EQ(f.control<QLineEdit>(u"TextRFANF"_s)->text(), u"4"_s);
    // Title and polar ranges come from the data file, read again.
    EXPECT_TRUE(f.TextTitle->text().startsWith(u"Cu sheet"_s));
    EXPECT_EQ(rowTexts("Textthetamin", 3), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(rowTexts("Textthetamax", 3), (QStringList{u"90"_s, u"90"_s, u"90"_s}));
    // Pole figure 2 unused, 3 overlapped.
    EXPECT_TRUE(f.Check1[0]->isChecked());
    // The -1 line leaves row 2 unchecked but still enabled, because the data file does provide it.
    EXPECT_FALSE(f.Check1[1]->isChecked());
    EXPECT_TRUE(f.Check1[1]->isEnabled());
    EXPECT_TRUE(f.Check1[2]->isChecked());
    EXPECT_FALSE(f.isOverlapped(0));
    EXPECT_TRUE(f.isOverlapped(2));
    EXPECT_EQ(f.TextSelectedPoleFigures->text(), u"2"_s);
    // The record's overlap arrays count pole figures from 1, so index 3 is the row of Check1[2];
    // its second reflection carries the 0.4 of the last configuration line.
    EXPECT_EQ(dosaRecord().NumOverlaps[3], 2);
    EXPECT_FLOAT_EQ(dosaRecord().OverlapWeight[3][2], 0.4f);
}

// Cancelling the file dialog still rereads the current file. The typed title is lost, and the
// overlaps taken from the configuration go back to one reflection per row, with every row checked
// again.
TEST_F(DosaWorkbench, CancelledChangeFileRereadsTheFileAndResetsEveryRow) {
    work.write(u"DOSA.CFG"_s, demoCfg(work.file(u"DEMO1.XPa"_s)));
    FormDOSA& f = load();
    f.TextTitle->setText(u"edited"_s);
    fake.cancelFileDialog();
    click(u"CommandChangeFile"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(f.TextDataFile->text(), work.file(u"DEMO1.XPa"_s));
    EXPECT_TRUE(f.TextTitle->text().startsWith(u"Cu sheet"_s));
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(f.Check1[j]->isChecked()) << j;
        EXPECT_FALSE(f.isOverlapped(j)) << j;
        // j + 1 because Check1 counts rows from 0 while NumOverlaps counts from 1.
        EXPECT_EQ(dosaRecord().NumOverlaps[j + 1], 1) << j;
    }
    EXPECT_EQ(f.TextSelectedPoleFigures->text(), u"3"_s);
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(DosaWorkbench, ChangeFileReadsTheChosenFile) {
    // Two blocks with a shared crystal line; the second block's plane, upper polar limit and title
    // differ so that each can be traced to its source.
    SquareBlock first;
    first.h = 1, first.k = 0, first.l = 3;
    first.crystal = u"  3.0 3.0 5.0 90.0 90.0 120.0 11 1"_s;
    SquareBlock second = first;
    second.h = 1, second.k = 1, second.l = 0, second.thetaMax = 75;
    second.title = u"Second block"_s;
    // The file sits in a subdirectory so that the change of DataDir can be seen.
    const QString chosen = work.file(u"user/TI.XPE"_s);
    QDir().mkpath(work.file(u"user"_s));
    work.write(u"user/TI.XPE"_s, first.text() + second.text());

    FormDOSA& f = load();
    fake.chooseFile(chosen);
    click(u"CommandChangeFile"_s);

    ASSERT_EQ(fake.fileRequests.size(), 1);
    EXPECT_EQ(fake.fileRequests[0].filter, toQtNameFilters(chooserFilter(u"X??"_s, u"*.x??"_s)));
    EXPECT_EQ(f.TextDataFile->text(), chosen);
    EXPECT_EQ(shell().DataDir, work.file(u"user"_s));
    // The title comes from the last block, as on the first load.
    EXPECT_EQ(f.TextTitle->text().trimmed(), u"Second block"_s);
    // Only two blocks exist, so the third row is blank.
    EXPECT_EQ(rowTexts("Check1", 3), (QStringList{u"103"_s, u"110"_s, QString()}));
    EXPECT_EQ(f.Textthetamax[1]->text(), u"75"_s);
    // The crystal line yields symmetry 622 and lattice values C 5 and gamma 120, and the selected
    // count becomes 2.
    EXPECT_EQ(f.ComboCrystalSymmetry->currentText(), u"622"_s);
    EXPECT_EQ(control(u"TextC"_s)->text(), u"5"_s);
    EXPECT_EQ(control(u"TextGamma"_s)->text(), u"120"_s);
    EXPECT_EQ(f.TextSelectedPoleFigures->text(), u"2"_s);
}

// Without the demonstration file, the default warning is followed by a second box naming the
// missing path; ErrorFlag becomes -1 and no form is shown.
TEST_F(DosaWorkbench, MissingDemonstrationFileKeepsTheFormClosed) {
    QFile::remove(work.file(u"DEMO1.XPa"_s));
    DOSALoad();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].text, kDefaultWarning);
    EXPECT_EQ(fake.boxes[1].title, u"DOSADefault"_s);
    EXPECT_EQ(fake.boxes[1].text, u"WARNING!\nDefault data file "_s + work.file(u"DEMO1.XPa"_s) + u" is missing."_s);
    EXPECT_TRUE(display.shown.isEmpty());
}

// A configuration naming a missing data file also aborts with ErrorFlag -1, but without any box.
TEST_F(DosaWorkbench, MissingDataFileOfTheConfigurationKeepsTheFormClosedSilently) {
    work.write(u"DOSA.CFG"_s, demoCfg(work.file(u"GONE.XPE"_s)));
    DOSALoad();
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_TRUE(display.shown.isEmpty());
}

// Each broken configuration gives a critical box carrying the reader's error text, then the
// default warning; the form still opens, with the default ITZ of 20. Cutting the text to 60 bytes
// ends it early.
TEST_F(DosaWorkbench, UnreadableConfigurationFallsBackToDefaults) {
    const QString demo = work.file(u"DEMO1.XPa"_s);
    const struct {
        const char* what;
        QByteArray cfg;
        QString error;
    } cases[] = {
        {"ends early", demoCfg(demo).left(60), u"Input past end of file"_s},
        {"text for a number", demoCfg(demo, "seven"), u"Type mismatch"_s},
        {"43 pole figures", demoCfg(demo, "7", "43"), u"Subscript out of range"_s},
        {"7 overlaps", QByteArray(demoCfg(demo)).replace("2 2 0 2 5 85", "2 2 0 7 5 85"), u"Subscript out of range"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes and shown forms are cleared so that each case counts only its own, and the unload
        // at the end makes the next DOSALoad build a fresh form.
        forgetBoxes();
        display.shown.clear();
        work.write(u"DOSA.CFG"_s, c.cfg);
        DOSALoad();

        ASSERT_EQ(fake.boxes.size(), 2);
        EXPECT_EQ(fake.boxes[0].title, u"DOSAReadCFG"_s);
        EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(fake.boxes[0].text, c.error);
        EXPECT_EQ(fake.boxes[1].text, kDefaultWarning);
        EXPECT_GE(fake.beeps, 1);
        EXPECT_EQ(display.shown, QStringList{u"FormDOSA"_s});
        EXPECT_EQ(form().control<QLineEdit>(u"TextITZ"_s)->text(), u"20"_s);
        form().unload();
    }
}

// DOSAReadCFG is called on its own here. Bad symmetry or pole-figure counts give warning boxes
// only, one beep per box, ErrorFlag stays 0 and the values read are kept.
TEST_F(DosaWorkbench, ConfigurationWarningsOnlyWarn) {
    const struct {
        QByteArray symmetry;
        QByteArray poleFigures;
        QStringList texts;
    } cases[] = {
        {"0", "3",
         {u"Crystal Symmetry and Lattice Parameters are Missing"_s, u"Crystal Symmetry is out of Range =  0"_s}},
        {"12", "3", {u"Crystal Symmetry is out of Range =  12"_s}},
        {"-2", "3", {u"Crystal Symmetry is out of Range = -2"_s}},
        {"5", "0", {u"Warning : Number of Pole Figures is Out of Range"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symmetry.toStdString());
        forgetBoxes();
        work.write(u"DOSA.CFG"_s, demoCfg(work.file(u"DEMO1.XPa"_s), c.symmetry, c.poleFigures));
        DOSAReadCFG();

        EXPECT_EQ(shell().ErrorFlag, 0);
        QStringList texts;
        for (const FakeUi::Box& box : fake.boxes) {
            EXPECT_EQ(box.title, u"DOSAReadCFG"_s);
            EXPECT_EQ(box.icon, MsgIcon::Warning);
            texts << box.text;
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(fake.beeps, c.texts.size());
        EXPECT_EQ(dosaRecord().ITZ, 30);  // the values read are kept
    }
}

TEST_F(DosaWorkbench, LeavingABoxWithAValueOutsideItsRangeResetsIt) {
    FormDOSA& f = load();
    // The window must be active for focus changes, and with them the range checks, to happen.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const struct {
        const char* box;
        const char* typed;
        QString message;
        QString reset;
    } cases[] = {
        {"TextB", "", u"Enter a value greater than zero"_s, u"1"_s},
        {"TextITZ", "51", u"Enter a value between 1 and 50"_s, u"20"_s},
        {"TextABPRO", "0.4", u"Enter a value between 0.5 and 50.0"_s, u"1"_s},
        {"TextVITPRO", "1.5", u"Enter a value between 0.1 and 1.0"_s, u"0.3"_s},
        {"TextPEPS", "0.009", u"Enter a value between 0.01 and 1.0"_s, u"0.05"_s},
        {"TextIZICK", "2", u"Enter either 0 or 1"_s, u"1"_s},
        {"TextIRP", "-1", u"Enter either 0 or 1"_s, u"0"_s},
        {"TextR", "11", u"Enter a value between 0.1 and 10.0"_s, u"2"_s},
        {"TextRFAK", "0.09", u"Enter a value between 0.1 and 10.0"_s, u"1.1"_s},
        {"TextIANFSU", "3", u"Enter either 0 or 1"_s, u"1"_s},
        {"TextRFANF", "10.5", u"Enter a value between 0.1 and 10.0"_s, u"2"_s},
    };
    // Cubic symmetry fixes the lattice boxes; triclinic frees them.
    f.ComboCrystalSymmetry->setCurrentIndex(0);
    // Each case types an out-of-range value and moves focus to the title. Exactly one QUINDOL box
    // appears, the box gets its default back, and focus returns to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        forgetBoxes();
        QLineEdit* box = control(QString::fromLatin1(c.box));
        box->setFocus();
        box->setText(QString::fromLatin1(c.typed));
        f.TextTitle->setFocus(Qt::TabFocusReason);

        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, u"QUINDOL"_s);
        EXPECT_EQ(fake.boxes[0].text, c.message);
        EXPECT_EQ(box->text(), c.reset);
        EXPECT_TRUE(box->hasFocus());
    }
    // The bounds themselves are allowed.
    forgetBoxes();
    // Exact lower bounds (0.1, 0.01, 0.5) pass without any box and keep the typed text.
    for (const auto& [name, value] : {std::pair{"TextVITPRO", "0.1"}, {"TextPEPS", "0.01"}, {"TextABPRO", "0.5"}}) {
        QLineEdit* box = control(QString::fromLatin1(name));
        box->setFocus();
        box->setText(QString::fromLatin1(value));
        f.TextTitle->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->text(), QString::fromLatin1(value));
    }
    EXPECT_TRUE(fake.boxes.isEmpty());
}

// Typed text is filtered per box: ITZ and thetamin keep digits only ("1.5" becomes "15"), R drops
// the letter e ("1.5e" becomes "1.5"), the title drops both quote kinds, and ABPRO keeps
// everything typed.
TEST_F(DosaWorkbench, KeyFiltersOfTheTable) {
    FormDOSA& f = load();
    const struct {
        QLineEdit* box;
        const char* typed;
        QString kept;
    } cases[] = {
        {f.control<QLineEdit>(u"TextITZ"_s), "1.5", u"15"_s},       {f.control<QLineEdit>(u"TextR"_s), "1.5e", u"1.5"_s},     {f.control<QLineEdit>(u"TextABPRO"_s), "ab1", u"ab1"_s},
        {f.TextTitle, "a\"b'c", u"abc"_s}, {f.Textthetamin[0], "4.5", u"45"_s},
    };
    for (const auto& c : cases) {
        c.box->clear();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), c.kept) << c.box->objectName().toStdString();
    }
}

// Switching notation keeps the selected symmetry, showing 432 as O and back.
TEST_F(DosaWorkbench, NotationSwitchKeepsTheSymmetry) {
    FormDOSA& f = load();
    f.OptionSchoenflies->click();
    EXPECT_EQ(f.ComboCrystalSymmetry->currentText(), u"O"_s);
    f.OptionInternational->click();
    EXPECT_EQ(f.ComboCrystalSymmetry->currentText(), u"432"_s);
}

// The file holds a normal block and then a 000 block. Run must refuse both the 000 row checked and
// nothing checked, before any DOSA.CFG or Temp.BAT is written.
TEST_F(DosaWorkbench, CheckRefusesEmptyAndZeroSelections) {
    SquareBlock zero;
    zero.h = 0, zero.k = 0, zero.l = 0;
    SquareBlock normal;
    work.write(u"ZERO.XPE"_s, normal.text() + zero.text());
    FormDOSA& f = load();
    fake.chooseFile(work.file(u"ZERO.XPE"_s));
    click(u"CommandChangeFile"_s);
    ASSERT_EQ(f.Check1[1]->text(), u"000"_s);

    const struct {
        bool first, second;
        QString message;
    } cases[] = {
        {true, true, u"One HKL is 000! Disable it."_s},
        {false, false, u"At least one HKL must be checked!"_s},
    };
    for (const auto& c : cases) {
        forgetBoxes();
        f.Check1[0]->setChecked(c.first);
        f.Check1[1]->setChecked(c.second);
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, u"QUINDOL"_s);
        EXPECT_EQ(fake.boxes[0].text, c.message);
        EXPECT_FALSE(QFileInfo::exists(work.file(u"DOSA.CFG"_s)));
        EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
    }
    // Unchecking the 000 row lets it through.
    f.Check1[0]->setChecked(true);
    f.Check1[1]->setChecked(false);
    // DOSACheck passes once only the normal row is checked.
    EXPECT_TRUE(DOSACheck());
}

// The suffixed names pick thetamin of row 1 and thetamax of row 2. Each case loads a fresh form
// and unloads it; the message pads 95 with a sign space, and focus goes back to the offending box.
TEST_F(DosaWorkbench, PolarAnglesOutsideZeroToNinetyStopTheRun) {
    const struct {
        const char* box;
        const char* text;
        QString message;
    } cases[] = {
        {"Textthetamin_1", "95", u"Thetamin is out of Range =  95\nValue must be between 0 and 90."_s},
        {"Textthetamax_2", "-5", u"Thetamax is out of Range = -5\nValue must be between 0 and 90."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        FormDOSA& f = load();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        setBox(QString::fromLatin1(c.box), QString::fromLatin1(c.text));
        click(u"CommandRun"_s);

        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, u"MiscMessage"_s);
        EXPECT_EQ(fake.boxes[0].text, c.message);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_TRUE(control(QString::fromLatin1(c.box))->hasFocus());
        EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
        f.unload();
    }
}

// Help asks for context 35 without changing the form's 36. Escape and Cancel both unload the form,
// and loading again builds a new instance.
TEST_F(DosaWorkbench, HelpCloseAndEscape) {
    FormDOSA& f = load();
    click(u"CommandHelp"_s);
    EXPECT_EQ(fake.helpContexts, QList<int>{35});
    EXPECT_EQ(helpContext(f), 36);

    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(dosaFormIfLoaded(), nullptr);

    FormDOSA& again = load();
    EXPECT_NE(&again, &f);
    click(u"CommandCancel"_s);
    EXPECT_EQ(dosaFormIfLoaded(), nullptr);
}

}  // namespace
}  // namespace quindol::testing
