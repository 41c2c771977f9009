// The small converters through their forms: each run's configuration, inputs, Temp.BAT,
// report and copies; WEDR's output format; PEDU's tag file; TEVI, which forgets its data file.
#include "acquire_convert_display/converters/ModuleConverters.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// The four converters share converterModule, and each fixture picks one of them by its Converter
// value.
kit::Module& dumkModule() { return converterModule(Converter::DUMK); }
kit::Module& wedrModule() { return converterModule(Converter::WEDR); }
kit::Module& peduModule() { return converterModule(Converter::PEDU); }
kit::Module& teviModule() { return converterModule(Converter::TEVI); }

// Same as the quoted title in the BULM test but without the newline, because the callers append it
// themselves.
QByteArray quoted75(const QString& title) { return "\"" + title.leftJustified(75).toLatin1() + "\""; }

// A user's file elsewhere with the given bytes.
QString userFile(const ContractWorkDir& work, const QString& name, const QByteArray& bytes) {
    // The file is placed under user/ in WorkDir. Any folders in the name are created first.
    const QString path = work.file(u"user/"_s + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

using DumkWorkbench = DeclaredWorkbenchTest<dumkModule>;

// Tests the DUMK converter, which needs its demonstration file installed before it can load.
TEST_F(DumkWorkbench, RunWritesItsFilesReportsTheBinaryOdfAndCopiesIt) {
    ASSERT_TRUE(installDemo(u"DEMO1.STa"_s));
    const QString data = userFile(work, u"ROLLED.STD"_s, "standard ODF\n1 2 3\n");
    const QString base = work.file(u"user/ROLLED."_s);
    load();
    // The defaults point at the demonstration file and show the default title.
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), work.file(u"DEMO1.STa"_s));
    EXPECT_EQ(control(u"TextTitle"_s)->text().trimmed(), u"Default for DUMK"_s);
    // The answer is queued before CommandChangeFile opens the dialog.
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control(u"TextTitle"_s)->setText(u"Rolled"_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"DUMK.YOX"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // The configuration holds the header line, the quoted title and the data file's full path,
    // each on its own line.
    EXPECT_EQ(work.read(u"DUMK.CFG"_s), "0 200\n" + quoted75(u"Rolled"_s) + "\n" + data.toUtf8() + "\n");
    EXPECT_EQ(work.read(u"DUMK.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "DUMK2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"DUMKRun"_s});
    // The YOX output is named from the data file's base, user/ROLLED.. DUMK.LST is listed by its
    // plain name.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"YOX has ODF in binary format\n - DUMK.LST has error messages\n"_s);
    EXPECT_EQ(fileBytes(base + u"YOX"_s), work.read(u"DUMK.YOX"_s));
    // The listing is copied into current/ rather than next to the data.
    EXPECT_EQ(work.read(u"current/DUMK.LST"_s), work.read(u"DUMK.LST"_s));

    // The settings come back at the next opening.
    click(u"CommandCancel"_s);
    // A second load reads back the settings the run saved.
    load();
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), data);
    EXPECT_EQ(control(u"TextTitle"_s)->text().trimmed(), u"Rolled"_s);
}

TEST_F(DumkWorkbench, MissingDemonstrationFileStopsTheLoad) {
    // The module is loaded directly, without the fixture's load, because this load is expected to
    // fail.
    dumkModule().Load();  // DEMO1.STa not installed
    // An ErrorFlag of -1 marks the failed load.
    EXPECT_EQ(shell().ErrorFlag, -1);
    // Two DUMKDefault boxes appear, and the second one names the missing file.
    ASSERT_EQ(boxTitles(), (QStringList{u"DUMKDefault"_s, u"DUMKDefault"_s}));
    EXPECT_TRUE(fake.boxes[1].text.endsWith(u"DEMO1.STa is missing."_s));
    // The form is either never created or left hidden.
    EXPECT_EQ(dumkModule().loadedForm() ? dumkModule().loadedForm()->isVisible() : false, false);
}

using WedrWorkbench = DeclaredWorkbenchTest<wedrModule>;

TEST_F(WedrWorkbench, OldFormatIsWrittenAndShownAgainAndAMissingResultFailsTheCopy) {
    ASSERT_TRUE(installDemo(u"DEMO1.XPa"_s));
    const QString data = work.file(u"DEMO1.XPa"_s);
    load();
    // Option1 is checked at first. Checking Option2 writes 1 as the last line of the
    // configuration, and Option1 writes 0.
    EXPECT_TRUE(control<QRadioButton>(u"Option1"_s)->isChecked());
    control<QRadioButton>(u"Option2"_s)->setChecked(true);
    ASSERT_TRUE(installSucceedingProgram(u"WEDR.XPC"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"WEDR.CFG"_s),
              "0 200\n" + quoted75(u"Default for WEDR"_s) + "\n" + data.toUtf8() + "\n1\n");
    EXPECT_EQ(work.read(u"WEDR.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "WEDR2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"WEDRRun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s +
                                      work.file(u"DEMO1."_s) + u"XPC has new pole figures\n"_s);
    // The result is copied next to the data as DEMO1.XPC.
    EXPECT_EQ(work.read(u"DEMO1.XPC"_s), work.read(u"WEDR.XPC"_s));

    click(u"CommandCancel"_s);
    load();
    // The option chosen is shown again at the next opening.
    EXPECT_TRUE(control<QRadioButton>(u"Option2"_s)->isChecked());
    control<QRadioButton>(u"Option1"_s)->setChecked(true);
    // With WEDR.XPC deleted and a program that makes no outputs, the copy after the run has
    // nothing to copy. That adds a second WEDRRun box and sets ErrorFlag to -1.
    QFile::remove(work.file(u"WEDR.XPC"_s));
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_TRUE(work.read(u"WEDR.CFG"_s).endsWith("\n0\n"));
    EXPECT_EQ(boxTitles(), (QStringList{u"WEDRRun"_s, u"WEDRRun"_s}));  // success, then the copy's failure
    EXPECT_EQ(shell().ErrorFlag, -1);
}

using PeduWorkbench = DeclaredWorkbenchTest<peduModule>;

// Tests the PEDU converter, which takes two inputs: the pole figures in DEMO6.XPa and the tag
// file, which starts as DEMO6.XTa.
TEST_F(PeduWorkbench, RunCopiesBothFilesInAndTheCombinedPoleFiguresOut) {
    ASSERT_TRUE(installDemo(u"DEMO6.XPa"_s));
    ASSERT_TRUE(installDemo(u"DEMO6.XTa"_s));
    const QString tags = userFile(work, u"SHEET.XFT"_s, "tags\n1\n   1  1  1   1\n");
    load();
    EXPECT_EQ(control(u"TextDataFile2"_s)->text(), work.file(u"DEMO6.XTa"_s));
    EXPECT_EQ(control(u"TextTitle2"_s)->text().trimmed(), u"Default for PEDU"_s);
    fake.chooseFile(tags);
    click(u"CommandChangeFile2"_s);
    // The record takes the new tag file as soon as it is chosen, before any run.
    EXPECT_EQ(record().DataFile2, tags);
    control(u"TextTitle2"_s)->setText(u"Tags"_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"PEDU.XPT"_s));
    click(u"CommandRun"_s);

    const QString data = work.file(u"DEMO6.XPa"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // Only the second title was typed. The first still reads "Default for PEDU". Each title is
    // followed by its file's path.
    EXPECT_EQ(work.read(u"PEDU.CFG"_s), "0 200\n" + quoted75(u"Default for PEDU"_s) + "\n" + data.toUtf8() + "\n" +
                                            quoted75(u"Tags"_s) + "\n" + tags.toUtf8() + "\n");
    EXPECT_EQ(work.read(u"PEDU.INP"_s), fileBytes(data));
    // The tag file is copied in as PEDU.IN2, beside the data copied as PEDU.INP.
    EXPECT_EQ(work.read(u"PEDU.IN2"_s), fileBytes(tags));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "PEDU2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"PEDURun"_s});
    EXPECT_TRUE(fake.boxes[0].text.endsWith(u" - "_s + work.file(u"DEMO6."_s) + u"XPT has combined pole figures\n"_s));
    EXPECT_EQ(work.read(u"DEMO6.XPT"_s), work.read(u"PEDU.XPT"_s));
}

TEST_F(PeduWorkbench, MissingTagFileFailsAtItsCopyAndStartsNothing) {
    ASSERT_TRUE(installDemo(u"DEMO6.XPa"_s));
    ASSERT_TRUE(installDemo(u"DEMO6.XTa"_s));
    load();
    // The tag file is removed after the load, so the form still names it and the failure comes at
    // the copy.
    QFile::remove(work.file(u"DEMO6.XTa"_s));
    ASSERT_TRUE(installSucceedingProgram(u"PEDU.XPT"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(boxTitles(), QStringList{u"PEDURun"_s});
    // Neither the second input nor Temp.BAT exists, which shows the program was never started.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PEDU.IN2"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
}

using TeviWorkbench = DeclaredWorkbenchTest<teviModule>;

TEST_F(TeviWorkbench, SecondOpeningShowsNoDataFileAndARunWithoutOneFailsAtTheCopy) {
    ASSERT_TRUE(installDemo(u"DEMOMac.XPa"_s));
    const QString data = work.file(u"DEMOMac.XPa"_s);
    load();
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), data);
    // A null result means the title is not an editable box.
    EXPECT_EQ(form().control<QLineEdit>(u"TextTitle"_s), nullptr);  // a label only
    ASSERT_TRUE(installSucceedingProgram(u"TEVI.XMU"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // TEVI writes a fixed title line, not quoted and not padded.
    EXPECT_EQ(work.read(u"TEVI.CFG"_s), "0 200\nFrom MAC/Unix to PC\n" + data.toUtf8() + "\n");
    EXPECT_EQ(work.read(u"TEVI.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "TEVI2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"TEVIRun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s +
                                      work.file(u"DEMOMac."_s) + u"XMU has new pole figures\n"_s);
    EXPECT_EQ(work.read(u"DEMOMac.XMU"_s), work.read(u"TEVI.XMU"_s));

    click(u"CommandCancel"_s);
    load();
    // The second opening shows no warning even though the data file is gone from the form.
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), QString());
    // Temp.BAT is removed so that its absence after the run proves nothing was started.
    QFile::remove(work.file(u"Temp.BAT"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(boxTitles(), QStringList{u"TEVIRun"_s});
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));  // nothing started
}

}  // namespace
}  // namespace quindol::testing
