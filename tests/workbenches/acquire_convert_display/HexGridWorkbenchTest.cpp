// ZARN and ZORV through their forms: the configuration bytes of each, their ranges at Save
// and when read back, the output file created by name (a cancelled chooser leaves no name and
// an empty stem), and a run that copies the program's result under that name.
#include "acquire_convert_display/zarn_zorv/ModuleHexGrid.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QLineEdit>
#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Each function returns the hex-grid module in its ZARN or ZORV variant. Passed as template
// arguments, they give each fixture its module.
kit::Module& zarnModule() { return hexGridModule(HexGridTool::ZARN); }
kit::Module& zorvModule() { return hexGridModule(HexGridTool::ZORV); }
using ZarnWorkbench = DeclaredWorkbenchTest<zarnModule>;
using ZorvWorkbench = DeclaredWorkbenchTest<zorvModule>;

// Pads a title with spaces to 75 characters and wraps it in quotes on one line, as in the
// configuration's title line. leftJustified does not truncate by default, so a longer title would
// be kept whole.
QByteArray quoted(const QString& title) { return "\"" + title.leftJustified(75).toLatin1() + "\"\n"; }

TEST_F(ZarnWorkbench, RunWritesTheGridLinesAndCopiesTheAngleFileAndListing) {
    const QString output = work.file(u"user/GRID.HEX"_s);
    // The output path lies under user, and that folder must exist before the result is copied
    // there at the end.
    QDir().mkpath(work.file(u"user"_s));
    load();
    EXPECT_EQ(control(u"TextMaxAlpha"_s)->text(), u"85"_s);
    EXPECT_EQ(control(u"TextResolution"_s)->text(), u"10"_s);
    // The fake chooser answers the next file dialog with this path.
    fake.chooseFile(output);
    click(u"CommandChangeFile"_s);
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), output);
    forgetBoxes();
    // Installs a program that reports success and leaves ZARN.OUT and ZARN.LST for the form to
    // copy.
    ASSERT_TRUE(installSucceedingProgram(u"ZARN.OUT ZARN.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // After the header and the padded title come the output path, then the 85 and 10 read from the
    // boxes, then three values this test never sets.
    EXPECT_EQ(work.read(u"ZARN.CFG"_s), "0 200\n" + quoted(u"Default for ZARN"_s) + output.toUtf8() + "\n85\n10\n8\n10\n10\n");
    EXPECT_FALSE(QFileInfo::exists(work.file(u"ZARN.INP"_s)));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "ZARN2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"ZARNRun"_s});
    // The message splits the output name at its last dot. The stem "user/GRID." is followed by the
    // extension that starts the next phrase, so GRID.HEX reads whole.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations were successful!\n\nOutput files: \n - "_s + work.file(u"user/GRID."_s) +
                                      u"HEX has angle file\n - ZARN.LST has error messages\n"_s);
    // The chosen output must equal ZARN.OUT byte for byte, and the listing is copied into current.
    EXPECT_EQ(fileBytes(output), work.read(u"ZARN.OUT"_s));
    EXPECT_EQ(work.read(u"current/ZARN.LST"_s), work.read(u"ZARN.LST"_s));
}

TEST_F(ZarnWorkbench, CancelledCreateFileRunsWithAnEmptyStem) {
    load();
    // With the dialog cancelled the name stays empty. The stem is then empty, the message starts
    // at "HEX", and the result lands as HEX in current.
    fake.cancelFileDialog();
    click(u"CommandChangeFile"_s);
    EXPECT_TRUE(control(u"TextDataFile"_s)->text().isEmpty());
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"ZARN.OUT"_s));
    click(u"CommandRun"_s);
    ASSERT_EQ(boxTitles(), QStringList{u"ZARNRun"_s});
    EXPECT_EQ(fake.boxes[0].text,
              u"Calculations were successful!\n\nOutput files: \n - HEX has angle file\n - ZARN.LST has error messages\n"_s);
    EXPECT_EQ(work.read(u"current/HEX"_s), work.read(u"ZARN.OUT"_s));
}

TEST_F(ZarnWorkbench, SaveRangesAndAResolutionThatWarnsWhenReadBack) {
    const struct {
        QString box, typed, message;  // empty message: passes
    } cases[] = {
        {u"TextResolution"_s, u"0.05"_s, u"Resolution parameter is out of range"_s},
        {u"TextResolution"_s, u"91"_s, u"Resolution parameter is out of range"_s},
        {u"TextMaxAlpha"_s, u"95"_s, u"Maximum Alpha is out of range"_s},
        {u"TextResolution"_s, u"45"_s, {}},
    };
    // A program with no outputs, so the passing row's run succeeds without copying anything.
    ASSERT_TRUE(installSucceedingProgram({}));
    for (const auto& c : cases) {
        SCOPED_TRACE((c.box + u' ' + c.typed).toStdString());
        kit::WorkbenchForm& f = load();
        // Activates the window and waits for it, so the refused box can take keyboard focus and
        // the focus check means something.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        control(c.box)->setText(c.typed);
        click(u"CommandRun"_s);
        if (c.message.isEmpty()) {
            EXPECT_EQ(boxTitles(), QStringList{u"ZARNRun"_s});
        } else {
            ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
            EXPECT_EQ(fake.boxes[0].text, c.message);
            // A refusal moves focus back to the box that failed.
            EXPECT_EQ(QApplication::focusWidget(), control(c.box));
        }
        // Each pass closes the form, so the next pass loads afresh.
        click(u"CommandCancel"_s);
    }
    forgetBoxes();
    // Save accepted 45, but reading the configuration back flags it. Load's check is narrower than
    // Save's, and the value is still shown.
    zarnModule().Load();  // the 45 saved by the last run
    ASSERT_EQ(boxTitles(), QStringList{u"ZARNReadCFG"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Resolution is out of Range"_s);
    EXPECT_EQ(control(u"TextResolution"_s)->text(), u"45"_s);
}

TEST_F(ZorvWorkbench, RunWritesTheFourRotationsAndCopiesTheRotationFile) {
    const QString output = work.file(u"user/TURN.ROT"_s);
    QDir().mkpath(work.file(u"user"_s));
    load();
    fake.chooseFile(output);
    click(u"CommandChangeFile"_s);
    const QStringList boxes = {u"TextZORVAlpha"_s, u"TextZORVBeta"_s, u"TextZORVGamma"_s, u"TextZORVDelta"_s};
    const QStringList angles = {u"30"_s, u"-45.5"_s, u"90"_s, u"360"_s};
    // 360, a full turn, is accepted at Save, and so is the negative fraction -45.5.
    for (int n = 0; n < 4; ++n) control(boxes[n])->setText(angles[n]);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"ZORV.ROT"_s));
    click(u"CommandRun"_s);
    // The four angles follow the output path as typed, in the order alpha, beta, gamma, delta.
    EXPECT_EQ(work.read(u"ZORV.CFG"_s), "0 200\n" + quoted(u"Default for ZORV"_s) + output.toUtf8() + "\n30\n-45.5\n90\n360\n");
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "ZORV2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"ZORVRun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations were successful!\n\nOutput files: \n - "_s + work.file(u"user/TURN."_s) +
                                      u"ROT has grid angles\n\n"_s);
    EXPECT_EQ(fileBytes(output), work.read(u"ZORV.ROT"_s));
}

TEST_F(ZorvWorkbench, AnglesOutsideAFullTurnAreRefusedAtSaveAndWarnedWhenRead) {
    const QStringList boxes = {u"TextZORVAlpha"_s, u"TextZORVBeta"_s, u"TextZORVGamma"_s, u"TextZORVDelta"_s};
    const QStringList names = {u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Delta"_s};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(names[n].toStdString());
        kit::WorkbenchForm& f = load();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // -361 is just past a full turn, so Save refuses it for each box in turn.
        control(boxes[n])->setText(u"-361"_s);
        click(u"CommandRun"_s);
        ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
        EXPECT_EQ(fake.boxes[0].text, names[n] + u" is out of range"_s);
        EXPECT_EQ(QApplication::focusWidget(), control(boxes[n]));
        click(u"CommandCancel"_s);
        forgetBoxes();

        // Writes a configuration by hand with only angle n at 400, so the read warning names that
        // angle alone.
        QByteArray lines[4] = {"0\n", "0\n", "0\n", "0\n"};
        lines[n] = "400\n";
        // The title here is unpadded and the output is X.ROT. Neither of these draws the warning
        // checked below.
        work.write(u"ZORV.CFG"_s, "0 200\n\"Saved\"\nX.ROT\n" + lines[0] + lines[1] + lines[2] + lines[3]);
        zorvModule().Load();
        ASSERT_EQ(boxTitles(), QStringList{u"ZORVReadCFG"_s});
        EXPECT_EQ(fake.boxes[0].text, u"Warning : "_s + names[n] + u" is Out of Range"_s);
        click(u"CommandCancel"_s);
        forgetBoxes();
        // Removes the file so the next pass's load does not read this 400 again.
        QFile::remove(work.file(u"ZORV.CFG"_s));
    }
}

}  // namespace
}  // namespace quindol::testing
