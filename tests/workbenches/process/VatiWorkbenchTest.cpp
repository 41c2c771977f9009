// The VATI workbench through its form: the switches that grey their parameters, the width's
// leave check, the ranges of ReadCFG and of Save (which differ), and a run that writes its
// files and reports the smoothed ODF, the sharpened one only when asked for.
#include "process/vati/ModuleVATI.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using VatiWorkbench = DeclaredWorkbenchTest<vatiModule>;

// VATI.CFG naming the demonstration file, with the given lines 7 and 8.
QByteArray cfgWith(const QString& data, const QByteArray& parameters) {
    return "0 200\n\"Saved\"\n" + data.toUtf8() + "\n1 1\n2 2 2 60 60 60\n1 0 1 0\n" + parameters;
}

// Smoothing starts on and sharpening off, so the three smoothing boxes are live and the
// convergence box is grey. The T index box is live in both states, as checked before and after
// sharpening is switched on.
TEST_F(VatiWorkbench, DefaultsAndTheSwitchesThatGreyTheirParameters) {
    load();
    EXPECT_EQ(record().Title, u"Cu sheet, 90% cold rolled (demo) - ODF"_s);  // the file's own title
    EXPECT_TRUE(control<QCheckBox>(u"CheckSmoothFlag"_s)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(u"CheckSharpenFlag"_s)->isChecked());
    const QStringList smoothing = {u"TextBellCurveWidth"_s, u"TextParameter1"_s, u"TextParameter2"_s};
    const QStringList texts = {u"7.5"_s, u"2"_s, u"0.0005"_s};
    for (int n = 0; n < smoothing.size(); ++n) {
        EXPECT_EQ(control(smoothing[n])->text(), texts[n]);
        EXPECT_TRUE(control(smoothing[n])->isEnabled()) << smoothing[n].toStdString();
    }
    EXPECT_FALSE(control(u"TextConvergence"_s)->isEnabled());
    EXPECT_TRUE(control(u"TextTIndex"_s)->isEnabled());

    // Each click toggles the switch, so the pair checks that greying is undone as well as applied.
    control<QCheckBox>(u"CheckSmoothFlag"_s)->click();
    for (const QString& name : smoothing) EXPECT_FALSE(control(name)->isEnabled()) << name.toStdString();
    control<QCheckBox>(u"CheckSmoothFlag"_s)->click();
    for (const QString& name : smoothing) EXPECT_TRUE(control(name)->isEnabled()) << name.toStdString();
    control<QCheckBox>(u"CheckSharpenFlag"_s)->click();
    EXPECT_TRUE(control(u"TextConvergence"_s)->isEnabled());
    EXPECT_TRUE(control(u"TextTIndex"_s)->isEnabled());
}

// The width is checked when focus leaves its box. 0.4 counts as zero, so the box falls back to 5,
// one message box and one beep are raised, and focus is put back on the width box instead of
// moving on.
TEST_F(VatiWorkbench, WidthRoundedToZeroWhenLeftIsResetToFive) {
    kit::WorkbenchForm& f = load();
    // Focus events reach the boxes only while their window is active, hence the wait before any
    // setFocus.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit* width = control(u"TextBellCurveWidth"_s);
    width->setFocus(Qt::TabFocusReason);
    width->setText(u"0.4"_s);
    // Moving focus to another box is the step that triggers the check.
    control(u"TextParameter1"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(width->text(), u"5"_s);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].text, u"Enter a value greater than zero"_s);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(QApplication::focusWidget(), width);
}

// ReadCFG raises at most one box per load, for the first value out of range in file order. In the
// second case both the width 0.4 and the convergence 11 are out, yet only the width is named. A
// width of 1 passes here although Save refuses it, and what was read stays in the record and the
// box.
TEST_F(VatiWorkbench, ReadingWarnsOnceForTheFirstValueOutOfItsRangeAndKeepsTheValues) {
    const QString data = work.file(u"DEMO1.YOa"_s);
    const struct {
        QByteArray parameters;
        QString warning;  // empty: none
    } cases[] = {
        {"1 1 2 0.0005\n0 1.4 0\n", {}},  // a width of 1 is read without a word
        {"1 0.4 2 0.0005\n0 11 0\n", u"Bell Curve Width is out of Range =  0.4"_s},
        {"1 7.5 2 0.0005\n0 11 0\n", u"Convergence is out of Range =  11"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters.toStdString());
        work.write(u"VATI.CFG"_s, cfgWith(data, c.parameters));
        // Load is called on the module directly so it reads the VATI.CFG just written. Warnings
        // leave ErrorFlag at 0.
        vatiModule().Load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty());
        } else {
            ASSERT_EQ(fake.boxes.size(), 1);
            EXPECT_EQ(fake.boxes[0].title, u"VATIReadCFG"_s);
            EXPECT_EQ(fake.boxes[0].text, c.warning);
        }
        EXPECT_EQ(record().CrystalSymmetry, 7);  // the header's, not line 4's
        // The width box shows the record's value as read, whether in range or not.
        EXPECT_EQ(control(u"TextBellCurveWidth"_s)->text(), QString::number(record().BellCurveWidth));
        // Cancel closes the form and forgetBoxes empties the recorded boxes, so each case starts
        // with none.
        click(u"CommandCancel"_s);
        forgetBoxes();
    }
}

// Save's ranges differ from ReadCFG's: a width of 1 and a convergence of 10.5 are refused, and T
// index must lie in 0 to 1 with both ends passing. The two factors' messages carry no value. The
// others put the value after a space where a minus sign would go, hence two spaces before 1 but
// one before -1.
TEST_F(VatiWorkbench, SaveRefusesValuesOutsideItsRangesAtTheirBoxAndStartsNothing) {
    const struct {
        QString box;
        QString typed;
        QString message;  // empty: passes
    } cases[] = {
        {u"TextBellCurveWidth"_s, u"1"_s, u"Bell Curve Width is out of Range =  1"_s},
        {u"TextConvergence"_s, u"10.5"_s, u"Convergence is out of Range =  10.5"_s},
        {u"TextTIndex"_s, u"0.5"_s, u"T Index is out of Range =  0.5"_s},
        {u"TextTIndex"_s, u"-1"_s, u"T Index is out of Range = -1"_s},
        {u"TextParameter1"_s, u"4"_s, u"Factor is out of Range"_s},
        {u"TextParameter2"_s, u"2"_s, u"Resolution Factor is out of Range"_s},
        {u"TextTIndex"_s, u"0"_s, {}},
        {u"TextTIndex"_s, u"1"_s, {}},
    };
    // One succeeding program with no outputs serves every case, so the passing cases reach the
    // VATIRun report.
    ASSERT_TRUE(installSucceedingProgram({}));
    for (const auto& c : cases) {
        SCOPED_TRACE((c.box + u' ' + c.typed).toStdString());
        kit::WorkbenchForm& f = load();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        control<QCheckBox>(u"CheckSharpenFlag"_s)->click();  // the convergence box takes input
        control(c.box)->setText(c.typed);
        click(u"CommandRun"_s);
        if (c.message.isEmpty()) {
            EXPECT_EQ(shell().ErrorFlag, 0);
            EXPECT_EQ(boxTitles(), QStringList{u"VATIRun"_s});
        } else {
            EXPECT_EQ(shell().ErrorFlag, -1);
            ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
            EXPECT_EQ(fake.boxes[0].text, c.message);
            EXPECT_EQ(QApplication::focusWidget(), control(c.box));  // back in the box of the value
            // Neither Temp.BAT nor VATI.CFG may exist after a refusal, because Save stops before
            // any file is written.
            EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
            EXPECT_FALSE(QFileInfo::exists(work.file(u"VATI.CFG"_s)));
        }
        click(u"CommandCancel"_s);
        // Both files are removed after each case so the next refusal's existence checks start
        // clean.
        QFile::remove(work.file(u"Temp.BAT"_s));
        QFile::remove(work.file(u"VATI.CFG"_s));
    }
}

TEST_F(VatiWorkbench, RunWithoutSharpeningReportsTheSmoothedOdfAndCopiesEveryOutput) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    const QString base = work.file(u"user/SAMPLE."_s);
    load();
    // chooseFile sets the path that the file dialog behind CommandChangeFile will return.
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control(u"TextTitle"_s)->setText(u"Smoothed"_s);
    control(u"TextBellCurveWidth"_s)->setText(u"5"_s);
    control(u"TextTIndex"_s)->setText(u"2.5"_s);
    // Boxes from loading and changing the file are dropped so that only the run's report is
    // counted.
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"VATI.YSO VATI.YSS VATI.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"VATI.CFG"_s), headerLines(u"Smoothed"_s, data) + "1 5 2 0.0005\n0 1.4 2.5\n");
    EXPECT_EQ(work.read(u"VATI.INP"_s), fileBytes(data));
    // Temp.BAT holds just the command word VATI2.
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "VATI2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"VATIRun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"YSO has binary smoothed ODF\n - VATI.LST has error messages\n"_s);
    EXPECT_EQ(fileBytes(base + u"YSO"_s), work.read(u"VATI.YSO"_s));
    EXPECT_EQ(fileBytes(base + u"YSS"_s), work.read(u"VATI.YSS"_s));  // copied though not reported
    EXPECT_EQ(work.read(u"current/VATI.LST"_s), work.read(u"VATI.LST"_s));
    EXPECT_FALSE(QFileInfo::exists(base + u"LST"_s));

    forgetBoxes();
    control<QCheckBox>(u"CheckSharpenFlag"_s)->click();
    click(u"CommandRun"_s);
    ASSERT_EQ(boxTitles(), QStringList{u"VATIRun"_s});
    EXPECT_TRUE(fake.boxes[0].text.contains(u" - "_s + base + u"YSS has binary sharpened ODF\n"_s));
    EXPECT_TRUE(work.read(u"VATI.CFG"_s).endsWith("1 5 2 0.0005\n1 1.4 2.5\n"));
}

}  // namespace
}  // namespace quindol::testing
