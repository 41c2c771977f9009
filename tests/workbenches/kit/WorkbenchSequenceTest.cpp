// The pattern's Load, Default and Run sequences with stand-in procedures.
#include "kit/Workbench.h"

#include "core/ShellState.h"
#include "core/run/RunProtocol.h"
#include "support/FakeUi.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// A program TEST run by the command word TEST2 with outputs AAA and BBB; each description begins
// with its extension, so a report line is the data file's base followed by the description.
const kit::Program kTest{u"TEST"_s, u"TEST2"_s,
                         {{u"AAA"_s, u"AAA has the first result"_s}, {u"BBB"_s, u"BBB has the second"_s}},
                         {u"BBB"_s, u"AAA"_s}};

// Load with procedures that record their calls and fail where asked.
struct LoadRun {
    QStringList calls;
    QStringList failing;

    // Each step logs its name and sets the shared ErrorFlag to -1 when it is listed in `failing`,
    // else to 0; workbenchLoad reads that flag after a step to decide what runs next.
    std::function<void()> step(const QString& name) {
        return [this, name] {
            calls << name;
            shell().ErrorFlag = failing.contains(name) ? -1 : 0;
        };
    }
    // The steps go to workbenchLoad in the order prepare, readCFG, default, refresh, update, show.
    void run(DatasetRecord& record) {
        kit::workbenchLoad({kTest, &record, step(u"prepare"_s), step(u"readCFG"_s), step(u"default"_s),
                            step(u"refresh"_s), step(u"update"_s), step(u"show"_s)});
    }
};

// With no TEST.CFG the load skips readCFG and runs default; with one, readCFG replaces default
// unless it fails, when default runs as a fallback and its success leaves ErrorFlag 0; any other
// failure ends the sequence with -1 right after the failing step.
TEST(WorkbenchLoad, RunsThePatternStepsInOrderAndStopsAtAFailure) {
    const struct {
        bool cfgExists;
        QStringList failing;
        QStringList calls;
        int errorFlag;
    } cases[] = {
        {false, {}, {u"prepare"_s, u"default"_s, u"refresh"_s, u"update"_s, u"show"_s}, 0},
        {true, {}, {u"prepare"_s, u"readCFG"_s, u"refresh"_s, u"update"_s, u"show"_s}, 0},
        {true, {u"readCFG"_s}, {u"prepare"_s, u"readCFG"_s, u"default"_s, u"refresh"_s, u"update"_s, u"show"_s}, 0},
        {true, {u"readCFG"_s, u"default"_s}, {u"prepare"_s, u"readCFG"_s, u"default"_s}, -1},
        {false, {u"default"_s}, {u"prepare"_s, u"default"_s}, -1},
        {false, {u"prepare"_s}, {u"prepare"_s}, -1},
        {false, {u"refresh"_s}, {u"prepare"_s, u"default"_s, u"refresh"_s}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calls.join(u' ').toStdString());
        // Each case gets its own WorkDir so a TEST.CFG written for an earlier case cannot leak in.
        TempWorkDir work;
        // Only the file's presence matters here: the readCFG step never opens it.
        if (c.cfgExists) work.write(u"TEST.CFG"_s, "0 200\n");
        DatasetRecord record;
        // A non-empty DataFile lets the last check tell whether the record was reset.
        record.DataFile = u"old"_s;
        LoadRun load{{}, c.failing};
        load.run(record);
        EXPECT_EQ(load.calls, c.calls);
        EXPECT_EQ(shell().ErrorFlag, c.errorFlag);
        // MiscInitODFdata runs after the form is prepared and before the configuration.
        EXPECT_EQ(record.DataFile.isEmpty(), !c.failing.contains(u"prepare"_s));
    }
}

// workbenchDefault warns that the configuration is missing, points DataFile at the named file in
// WorkDir and runs the reader; the reader's ErrorFlag decides the result.
TEST(WorkbenchDefault, WarnsAndReadsTheDemonstrationFile) {
    FakeUi fake;
    TempWorkDir work;
    DatasetRecord record;
    QString readPath;
    const auto reader = [&](DatasetRecord& r) {
        readPath = r.DataFile;
        shell().ErrorFlag = QFileInfo::exists(r.DataFile) ? 0 : -1;
    };

    // Without DEMO.XPa the reader sets -1, so a second box names the missing file and the call
    // returns false.
    EXPECT_FALSE(kit::workbenchDefault(kTest, record, {u"DEMO.XPa"_s, reader}));
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(readPath, work.file(u"DEMO.XPa"_s));
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].title, u"TESTDefault"_s);
    EXPECT_EQ(fake.boxes[0].text, u"WARNING!\nNo CFG file or error. Updating with default."_s);
    EXPECT_EQ(fake.boxes[1].text, u"WARNING!\nDefault data file "_s + work.file(u"DEMO.XPa"_s) + u" is missing."_s);

    // Once the file exists only the first warning appears, and the default title "Default for
    // TEST" is stored.
    work.write(u"DEMO.XPa"_s, "demo");
    fake.boxes.clear();
    EXPECT_TRUE(kit::workbenchDefault(kTest, record, {u"DEMO.XPa"_s, reader}));
    EXPECT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(record.Title, u"Default for TEST"_s);
}

// The base is the data file's path up to the first dot of its name: "/d/S.X.XPE" gives "/d/S.", so
// the AAA line reads "/d/S.AAA has the first result".
TEST(WorkbenchRun, ReportLinesAndCopyOrder) {
    TempWorkDir work;
    EXPECT_EQ(kit::outputMessage(kTest, u"/d/S.X.XPE"_s),
              u"Output files: \n - /d/S.AAA has the first result\n - /d/S.BBB has the second\n"_s);

    // Only outputs that exist are copied; an existing copy is overwritten.
    QDir().mkpath(work.file(u"d"_s));
    // TEST.BBB exists in WorkDir and TEST.AAA does not: BBB is copied over the old S.BBB while
    // S.AAA keeps its text.
    work.write(u"TEST.BBB"_s, "bbb");
    work.write(u"d/S.BBB"_s, "old");
    work.write(u"d/S.AAA"_s, "untouched");
    EXPECT_EQ(kit::copyOutputs(kTest, work.file(u"d/S.XPE"_s)), QString());
    EXPECT_EQ(work.read(u"d/S.BBB"_s), "bbb");
    EXPECT_EQ(work.read(u"d/S.AAA"_s), "untouched");
}

// TEST.XPE in WorkDir gives the base WorkDir/TEST., so each output's copy would land on its own
// source.
TEST(WorkbenchRun, CopyingAFileOntoItselfKeepsIt) {
    TempWorkDir work;
    // A data file named like the program's own files: its outputs are already "next to" it.
    work.write(u"TEST.AAA"_s, "result");
    EXPECT_EQ(kit::copyOutputs(kTest, work.file(u"TEST.XPE"_s)), QString());
    EXPECT_EQ(work.read(u"TEST.AAA"_s), "result");
    // copyOverwriting returns an empty string on success, here with source and destination the
    // same file, and a message when the source is missing.
    EXPECT_EQ(kit::copyOverwriting(work.file(u"TEST.AAA"_s), work.file(u"TEST.AAA"_s)), QString());
    EXPECT_EQ(work.read(u"TEST.AAA"_s), "result");
    EXPECT_FALSE(kit::copyOverwriting(work.file(u"NONE"_s), work.file(u"X"_s)).isEmpty());
}

// The copy next to the data file is made whole before it replaces the old one: a disk that
// fills during the copy leaves the old copy as it was (and no temporary file behind).
TEST(WorkbenchRun, AnOutputCopyThatRunsOutOfRoomKeepsTheOldCopy) {
    TempWorkDir work;
    QDir().mkpath(work.file(u"d"_s));
    // Larger than the 16-byte limit below, so writing its copy cannot finish.
    work.write(u"TEST.AAA"_s, QByteArray(64, 'n'));
    work.write(u"d/S.AAA"_s, "old copy\n");
    {
        // The limit lasts only for this block, so the reads below are not limited.
        FileSizeLimit fullDisk(16);
        EXPECT_FALSE(kit::copyOutputs(kTest, work.file(u"d/S.XPE"_s)).isEmpty());
    }
    EXPECT_EQ(work.read(u"d/S.AAA"_s), "old copy\n");
    // Hidden files are listed too, so a leftover temporary copy would show up here.
    EXPECT_EQ(QDir(work.file(u"d"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"S.AAA"_s});
}

// Run calls the save procedure first; a save that sets ErrorFlag to -1 stops it before any box,
// file or Temp.BAT.
TEST(WorkbenchRun, SaveFailureAndUnwritableFilesStopBeforeTheProgram) {
    FakeUi fake;
    TempWorkDir work;
    DatasetRecord record;
    record.DataFile = work.file(u"S.XPE"_s);
    bool saved = false;
    // The comma operator records the call and sets the failure in one statement.
    kit::workbenchRun(kTest, record, {[&] { saved = true, shell().ErrorFlag = -1; }, [] { return QString(); }});
    EXPECT_TRUE(saved);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));

    // The data file is missing, so its copy TEST.INP cannot be made.
    kit::workbenchRun(kTest, record,
                      {[] {}, kit::standardFiles(kTest, record, [](kit::ConfigLines& cfg) { cfg.header(); })});
    // The writer from standardFiles writes TEST.CFG and then fails to copy the missing data file
    // to TEST.INP: one critical box titled with the code plus "Run", the configuration left in
    // place, and no Temp.BAT.
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, u"TESTRun"_s);
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(work.read(u"TEST.CFG"_s), "0 200\n");
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
}

}  // namespace
}  // namespace quindol::testing

namespace quindol::testing {
namespace {

// A contract with a flag-gated output, the listing copied to the current directory and files
// removed before the run.
const kit::Program kContract{.code = u"TEST"_s,
                             .commandWord = u"TEST2"_s,
                             .outputs = {{u"AAA"_s, u"AAA has the first result"_s},
                                         {.extension = u"BBB"_s,
                                          .description = u"BBB has the asked-for result"_s,
                                          .reportedWhen = &DatasetRecord::SharpenFlag},
                                         {.extension = u"LST"_s,
                                          .description = u"TEST.LST has error messages"_s,
                                          .lineBreak = false,
                                          .withBaseName = false}},
                             .toCurrentDirectory = {u"LST"_s},
                             .deletedBeforeRun = {u"TEST.OLD"_s}};

// With a record the base comes from DataFile; BBB's line appears only while SharpenFlag is
// nonzero, and LST's line has neither base nor trailing line break.
TEST(RunContract, FlaggedOutputIsReportedOnlyWhenAskedForButCopiedWheneverPresent) {
    TempWorkDir work;
    DatasetRecord record;
    record.DataFile = work.file(u"d/S.YOD"_s);
    const QString base = work.file(u"d/S."_s);
    EXPECT_EQ(kit::outputMessage(kContract, record),
              u"Output files: \n - "_s + base + u"AAA has the first result\n - TEST.LST has error messages"_s);
    record.SharpenFlag = 1;
    EXPECT_EQ(kit::outputMessage(kContract, record),
              u"Output files: \n - "_s + base + u"AAA has the first result\n - "_s + base +
                  u"BBB has the asked-for result\n - TEST.LST has error messages"_s);

    // Copying ignores reportedWhen: with SharpenFlag 0 the present TEST.BBB still goes next to the
    // data file.
    QDir().mkpath(work.file(u"d"_s));
    QDir().mkpath(work.file(u"current"_s));
    work.write(u"TEST.BBB"_s, "bbb");
    work.write(u"TEST.LST"_s, "listing");
    record.SharpenFlag = 0;
    const QString before = QDir::currentPath();
    // The listing goes to the current directory, so the test sets one and restores the previous
    // one afterwards to keep later tests unaffected.
    ASSERT_TRUE(QDir::setCurrent(work.file(u"current"_s)));
    EXPECT_EQ(kit::copyResults(kContract, record), QString());
    QDir::setCurrent(before);
    EXPECT_EQ(work.read(u"d/S.BBB"_s), "bbb");
    EXPECT_EQ(work.read(u"current/TEST.LST"_s), "listing");
    EXPECT_FALSE(QFileInfo::exists(work.file(u"d/S.LST"_s)));  // the listing keeps its own name
}

// copiesNamedAfter names the record field whose path gives the base: both the report and the
// copies follow DataFile2, and DataFile's base gets nothing.
TEST(RunContract, CopiesNamedAfterTheFileTheContractNames) {
    TempWorkDir work;
    kit::Program second = kContract;
    second.copiesNamedAfter = &DatasetRecord::DataFile2;
    second.toCurrentDirectory.clear();
    DatasetRecord record;
    record.DataFile = work.file(u"first.YOD"_s);
    record.DataFile2 = work.file(u"second.YOD"_s);
    work.write(u"TEST.AAA"_s, "aaa");
    EXPECT_TRUE(kit::outputMessage(second, record).contains(work.file(u"second.AAA"_s)));
    EXPECT_EQ(kit::copyResults(second, record), QString());
    EXPECT_EQ(work.read(u"second.AAA"_s), "aaa");
    EXPECT_FALSE(QFileInfo::exists(work.file(u"first.AAA"_s)));
}

// With no command word Run writes the configuration and input, deletes the deletedBeforeRun files
// and starts nothing, so no Temp.BAT; Place::Fixed puts TEST.CFG in WorkDir's fixed subdirectory
// instead of WorkDir.
TEST(RunContract, RunWithoutACommandWordWritesItsFilesAndStartsNothing) {
    FakeUi fake;
    TempWorkDir work;
    kit::Program noProgram = kContract;
    noProgram.commandWord.clear();
    noProgram.configPlace = kit::Place::Fixed;
    DatasetRecord record;
    record.DataFile = work.file(u"S.YOD"_s);
    work.write(u"S.YOD"_s, "odf");
    work.write(u"TEST.OLD"_s, "stale");
    kit::workbenchRun(noProgram, record,
                      {[] {}, kit::standardFiles(noProgram, record, [](kit::ConfigLines& cfg) { cfg.header(); })});
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(work.read(u"fixed/TEST.CFG"_s), "0 200\n");  // the configuration in the fixed directory
    EXPECT_FALSE(QFileInfo::exists(work.file(u"TEST.CFG"_s)));
    EXPECT_EQ(work.read(u"TEST.INP"_s), "odf");
    EXPECT_FALSE(QFileInfo::exists(work.file(u"TEST.OLD"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
}

}  // namespace
}  // namespace quindol::testing
