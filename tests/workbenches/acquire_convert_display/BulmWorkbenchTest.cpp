// The BULM workbench through its form: the configuration bytes with and without a defocusing
// curve, its copy, an output without a name, and the lower bounds of the parameters.
#include "acquire_convert_display/bulm/ModuleBULM.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QLineEdit>
#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using BulmWorkbench = DeclaredWorkbenchTest<bulmModule>;

// Pads the title with spaces to 75 characters and puts it in double quotes on a line of its own.
// For example "Theory" becomes a quote, Theory, 69 spaces, a quote and a newline. A title longer
// than 75 characters is kept whole, because leftJustified does not truncate unless asked to.
QByteArray quoted(const QString& title) { return "\"" + title.leftJustified(75).toLatin1() + "\"\n"; }
// The parameter lines that close every BULM.CFG. Both runs end with the same lines because neither
// test changes a parameter box.
const QByteArray kNumbers = "20\n1000\n100\n1\n1\n1\n200\n";

TEST_F(BulmWorkbench, RunWithADefocusingCurveCopiesItAndTheResultUnderTheOutputName) {
    // The path is worked out before the curve exists, so the same string can be given to the file
    // dialog and compared with the configuration later.
    const QString curve = work.file(u"user/MEASURED.ZOa"_s);
    // The user folder is created first so the curve has a directory to be written into.
    QDir().mkpath(work.file(u"user"_s));
    work.write(u"user/MEASURED.ZOa"_s, "0 1\n45 0.8\n");
    const QString output = work.file(u"user/THEORY.ZOR"_s);
    load();
    // Before anything is chosen, the form shows the default defocus title and an output file in
    // WorkDir.
    EXPECT_EQ(control(u"TextTitleDefocus"_s)->text().trimmed(), u"No input for BULM"_s);
    EXPECT_EQ(control(u"TextFileOutput"_s)->text(), work.file(u"DEFAULT.ZOR"_s));
    // The answer is queued before the click that opens the dialog. Command3 takes this path as the
    // output and Command1 takes the next one as the curve.
    fake.chooseFile(output);
    click(u"Command3"_s);
    fake.chooseFile(curve);
    click(u"Command1"_s);
    control(u"TextTitleOutput"_s)->setText(u"Theory"_s);
    // Boxes shown before this point are dropped, so the check after the run sees only the run's
    // boxes.
    forgetBoxes();
    // The installed program succeeds and leaves BULM.ZOR behind, so the run has a result to report
    // and copy.
    ASSERT_TRUE(installSucceedingProgram(u"BULM.ZOR"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // Only the output title was typed, so the defocus title is still the default. Each title line
    // is followed by the path it belongs to.
    EXPECT_EQ(work.read(u"BULM.CFG"_s), "0 200\n" + quoted(u"Theory"_s) + output.toUtf8() + "\n" +
                                            quoted(u"No input for BULM"_s) + curve.toUtf8() + "\n" + kNumbers);
    // The chosen curve reaches the program as a byte copy named BULM.INP.
    EXPECT_EQ(work.read(u"BULM.INP"_s), fileBytes(curve));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "BULM2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"BULMRun"_s});
    // The report builds the result's name from the output's base, user/THEORY., followed by the
    // extension ZOR.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations were successful!\n\nOutput files: \n - "_s + work.file(u"user/THEORY."_s) +
                                      u"ZOR has correction curve\n\n"_s);
    // The result is copied under the output name that was chosen.
    EXPECT_EQ(fileBytes(output), work.read(u"BULM.ZOR"_s));
}

TEST_F(BulmWorkbench, DeletedCurveAndNamelessOutputWriteABlankAndNoNameZor) {
    load();
    fake.cancelFileDialog();
    click(u"Command3"_s);  // its refresh shows the record again: the deletion comes after
    // The cancelled dialog leaves the output name empty.
    EXPECT_TRUE(control(u"TextFileOutput"_s)->text().isEmpty());
    // Command5 deletes the curve. Both its file box and its title box are left holding a single
    // space.
    click(u"Command5"_s);
    EXPECT_EQ(control(u"TextFileDefocus"_s)->text(), u" "_s);
    EXPECT_EQ(control(u"TextTitleDefocus"_s)->text(), u" "_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"BULM.ZOR"_s));
    click(u"CommandRun"_s);

    // An empty output name gives the default title and NO_NAME.ZOR. The deleted curve gives a
    // quoted blank title and a line holding one space. Comparing std::string values makes a
    // mismatch readable in the failure message.
    EXPECT_EQ(work.read(u"BULM.CFG"_s).toStdString(), ("0 200\n" + quoted(u"Default Output for BULM"_s) + "NO_NAME.ZOR\n" +
                                                       quoted(u" "_s) + " \n" + kNumbers).toStdString());
    // With no curve, nothing is copied in as BULM.INP.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"BULM.INP"_s)));
    ASSERT_EQ(boxTitles(), QStringList{u"BULMRun"_s});
    // The nameless result is copied into current/.
    EXPECT_EQ(work.read(u"current/NO_NAME.ZOR"_s), work.read(u"BULM.ZOR"_s));

    forgetBoxes();
    // The second run installs ZERO2 under the name BULM2, and this run ends in a BULMRun box
    // saying it failed. No curve is set, so the name between "on" and "failed" is empty.
    ASSERT_TRUE(installProgramAs(u"ZERO2"_s, u"BULM2"_s));
    click(u"CommandRun"_s);
    ASSERT_FALSE(fake.boxes.isEmpty());
    EXPECT_EQ(fake.boxes.last().title, u"BULMRun"_s);
    EXPECT_EQ(fake.boxes.last().text, u"BULMRun Calculations on  failed!"_s);
}

TEST_F(BulmWorkbench, ParametersBelowTheirBoundsAreRefusedAtTheirBox) {
    const struct {
        QString box, typed, message;
    } cases[] = {
        {u"Text2Theta"_s, u"0"_s, u"2 Theta is out of range"_s},
        {u"TextThickness"_s, u"0"_s, u"Thickness is out of range"_s},
        {u"TextAbsorption"_s, u"-1"_s, u"Absorption Coefficient is out of range"_s},
        {u"Text2ThetaWidth"_s, u"0.0005"_s, u"2 Theta Width is out of range"_s},
        {u"TextBeamWidth"_s, u"0"_s, u"Beam Width is out of range"_s},
        {u"TextReceivingSlit"_s, u"0.05"_s, u"Receiving Slit Width is out of range"_s},
        {u"TextDistance"_s, u"0"_s, u"Receiving Slit Distance is out of range"_s},
    };
    // One program with no outputs serves every case, since no refused run should start it.
    ASSERT_TRUE(installSucceedingProgram({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        // Each case loads a fresh form so the value typed in the last case does not carry over.
        // The window is activated and waited for because focusWidget only follows the active
        // window.
        kit::WorkbenchForm& f = load();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        control(c.box)->setText(c.typed);
        click(u"CommandRun"_s);
        ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
        EXPECT_EQ(fake.boxes[0].text, c.message);
        // The refusal hands the focus back to the box that holds the bad value.
        EXPECT_EQ(QApplication::focusWidget(), control(c.box));
        // No configuration is written before every bound has passed.
        EXPECT_FALSE(QFileInfo::exists(work.file(u"BULM.CFG"_s)));
        // Cancel closes the form so the next case's load opens it anew.
        click(u"CommandCancel"_s);
    }
}

}  // namespace
}  // namespace quindol::testing
