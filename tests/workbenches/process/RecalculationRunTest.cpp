// Real runs of the NOVE and RUBE workbenches through the launcher Temp.pif, with contract
// programs installed under the twin's command word.
#include "RecalculationFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecalculationRun : public RecalculationTest {
protected:
    void SetUp() override {
        RecalculationTest::SetUp();
        data = dataFile(u"user/SAMPLE.YOD"_s);
        base = work.file(u"user/SAMPLE."_s);
    }

    // Loads the workbench, chooses the data file and enters the hand-checked list: a typed
    // title; row 2 empty although its other columns are set; row 5 after a gap.
    FormRecalculation& loadAndEdit() {
        FormRecalculation& f = load();
        fake.chooseFile(data);
        f.CommandChangeFile->click();
        EXPECT_EQ(f.TextDataFile->text(), data);
        f.TextTitle->setText(u"Recalculated"_s);
        f.Command1->click();
        setRow(1, u"1 1 1 0 1 100"_s);
        setRow(2, u"0 0 0 1 2 50"_s);
        setRow(3, u"2 0 0 1 3 50"_s);
        setRow(5, u"-1 1 3 0 5 0"_s);
        forgetBoxes();
        return f;
    }

    QByteArray expectedCfg() const {
        return "0 200\n\"" + u"Recalculated"_s.leftJustified(75).toLatin1() + "\"\n" + data.toUtf8() +
               "\n7 3\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n3\n"
               "1 1 1 0 1 1\n2 0 0 1 3 0.5\n-1 1 3 0 5 0\n";
    }

    QString result() const { return table().program.outputs.at(0).extension; }  // XPO or XIO

    // The program writes its result and listing.
    bool installSucceedingProgram() const {
        qputenv("CONTRACT_OUTPUTS", (coded(".") + result() + u' ' + coded(".LST")).toLatin1());
        return installProgram(u"OKAY2"_s);
    }

    QString successText() const {
        const QString report = GetParam() == Twin::NOVE ? u"XPO has calculated pole figures"_s
                                                        : u"XIO has inverse pole figure"_s;
        return u"Calculations on "_s + data + u" were successful!\n\n"_s + outputMessage(report) + u'\n';
    }
    QString outputMessage(const QString& report) const {
        return u"Output files: \n - "_s + base + report + u"\n - "_s + coded(".LST has error messages");
    }

    QString data;
    QString base;
};

TEST_P(RecalculationRun, SuccessfulRunWritesTheFilesReportsAndCopiesTheResult) {
    loadAndEdit();
    ASSERT_TRUE(installSucceedingProgram());
    form().CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(coded(".CFG")), expectedCfg());
    EXPECT_EQ(work.read(coded(".INP")), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), (coded("2") + u'\n').toLatin1());

    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, coded("Run"));
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.boxes[0].text, successText());
    EXPECT_EQ(shell().OutputMessage, successText().section(u"\n\n"_s, 1).chopped(1));
    EXPECT_EQ(fileBytes(base + result()), (coded(".") + result() + u'\n').toLatin1());
    EXPECT_FALSE(QFileInfo::exists(base + u"LST"_s));  // the listing stays in WorkDir
    EXPECT_FALSE(fake.busy);
}

TEST_P(RecalculationRun, ListingIsCopiedToACurrentDirectoryOtherThanWorkDir) {
    QTemporaryDir current;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    loadAndEdit();
    ASSERT_TRUE(installSucceedingProgram());
    form().CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(fileBytes(QDir(current.path()).filePath(coded(".LST"))), (coded(".LST") + u'\n').toLatin1());
    EXPECT_EQ(QDir(current.path()).entryList(QDir::Files), QStringList{coded(".LST")});
}

TEST_P(RecalculationRun, ReopeningShowsTheDataFileWithTheSavedReflections) {
    loadAndEdit();
    ASSERT_TRUE(installSucceedingProgram());
    form().CommandRun->click();
    ASSERT_EQ(shell().ErrorFlag, 0);
    form().CommandCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    forgetBoxes();
    module().Load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    FormRecalculation& again = form();
    EXPECT_EQ(again.TextDataFile->text(), data);
    EXPECT_EQ(again.TextTitle->text(), demoTitle().leftJustified(75));  // the typed title went to the file only
    EXPECT_EQ((QStringList{row(1), row(2), row(3), row(4)}),
              (QStringList{u"1 1 1 0 1 100"_s, u"2 0 0 1 3 50"_s, u"-1 1 3 0 5 0"_s, u"0 0 0 0 1 100"_s}));
}

// Row 4, column H: "100" is refused and the cell shows the editor's "0"; Run saves that 0, not
// the "10" typed before it, so row 4 stays empty and out of the file.
TEST_P(RecalculationRun, ACellValueRefusedByTheEditorIsSavedAsTheZeroItShows) {
    FormRecalculation& f = loadAndEdit();
    setGridCurrent(f.GridHKL, 4, 1);
    ASSERT_TRUE(f.TextHKL->isVisible());
    f.TextHKL->selectAll();  // as its focus-in does; an inactive offscreen window gets none
    QTest::keyClicks(f.TextHKL, u"100"_s);
    ASSERT_EQ(boxTexts(), QStringList{u"Enter a value between -99 and 99\n(column \"H\", row 4)"_s});
    EXPECT_EQ(row(4), u"0 0 0 0 0 0"_s);

    ASSERT_TRUE(installSucceedingProgram());
    forgetBoxes();
    f.CommandRun->click();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(coded(".CFG")), expectedCfg());
}

// A comma in the data file's path: written between quotes, so the next opening reads the whole
// path back instead of failing on the rest of it.
TEST_P(RecalculationRun, ADataFilePathWithACommaIsWrittenQuotedAndReadBackWhole) {
    data = dataFile(u"user/a,b/SAMPLE.YOD"_s);
    base = work.file(u"user/a,b/SAMPLE."_s);
    loadAndEdit();
    ASSERT_TRUE(installSucceedingProgram());
    form().CommandRun->click();
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(work.read(coded(".CFG")).contains("\n\"" + data.toUtf8() + "\"\n"));
    form().CommandCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    forgetBoxes();
    module().Load();
    EXPECT_TRUE(fake.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_EQ(form().TextDataFile->text(), data);
}

TEST_P(RecalculationRun, FailingProgramReportsAbortedThenFailedAndCopiesNothing) {
    QTemporaryDir current;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    loadAndEdit();
    ASSERT_TRUE(installProgram(u"ZERO2"_s));
    work.write(coded(".LST"), "old listing\n");
    form().CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"MiscShell"_s, coded("Run")}));
    EXPECT_EQ(fake.boxes[1].text, coded("Run Calculations on ") + data + u" failed!"_s);
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_FALSE(QFileInfo::exists(base + result()));
    EXPECT_TRUE(QDir(current.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(RecalculationRun, DataFileMissingAtRunTimeStartsNothing) {
    loadAndEdit();
    ASSERT_TRUE(QFile::remove(data));
    ASSERT_TRUE(installSucceedingProgram());
    form().CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{coded("Run")});
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.boxes[0].text.contains(data)) << fake.boxes[0].text.toStdString();
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(coded(".INP"))));
}

TEST_P(RecalculationRun, ResultThatCannotBeCopiedIsReportedAfterTheSuccessBox) {
    loadAndEdit();
    ASSERT_TRUE(QDir().mkpath(base + result()));  // a directory where the copy should go
    ASSERT_TRUE(installSucceedingProgram());
    form().CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{coded("Run"), coded("Run")}));
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Critical);
    EXPECT_EQ(fake.beeps, 1);
}

INSTANTIATE_TEST_SUITE_P(Twins, RecalculationRun, ::testing::Values(Twin::NOVE, Twin::RUBE), twinName);

}  // namespace
}  // namespace quindol::testing
