// Runs of the NURI and VOKE workbenches through the launcher Temp.pif: the contract program
// FIXD standing in for NURI (status in the fixed directory), then the real NURI staged beside
// Quinwork, which must accept what the workbench writes.
#include "CoefficientFiguresFixture.h"

#include "core/readers/Readers.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class CoefficientFiguresRun : public CoefficientFiguresTest {
protected:
    void SetUp() override {
        CoefficientFiguresTest::SetUp();
        data = coefficientFile(u"user/SAMPLE.HCC"_s);
        base = work.file(u"user/SAMPLE."_s);
    }

    QString result() const { return table().program.outputs.at(0).extension; }  // XHP or XHI

    // Loads the workbench, chooses the user's file and fills rows 1, 2 and 5, with row 3 an
    // empty direction that has a weight, and a degree below the file's.
    void loadAndEdit() {
        load();
        fake.chooseFile(data);
        click(u"CommandChangeFile"_s);
        EXPECT_EQ(control(u"TextDataFile"_s)->text(), data);
        control(u"TextTitle"_s)->setText(u"Figures"_s);
        control(u"TextLmax"_s)->setText(u"16"_s);
        click(u"Command1"_s);
        setRow(1, u"1 1 1 0 1 100"_s);
        setRow(2, u"2 0 0 1 3 50"_s);
        setRow(3, u"0 0 0 1 2 75"_s);
        setRow(5, u"-1 1 3 0 5 0"_s);
        forgetBoxes();
    }

    QByteArray expectedLines(const QString& line3) const {
        return headerLines(u"Figures"_s, line3) + degreeLine(16, 3) + "1 1 1 0 1 1\n2 0 0 1 3 0.5\n-1 1 3 0 5 0\n";
    }

    QString successText() const {
        const QString report = isNURI() ? u"XHP has calculated pole figures"_s : u"XHI has inverse pole figures"_s;
        return u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base + report + u"\n\n"_s;
    }

    QString data;
    QString base;
};

TEST_P(CoefficientFiguresRun, ContractRunWritesTheFilesReportsAndCopiesTheResult) {
    QTemporaryDir current;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    loadAndEdit();
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"NURI"_s));
    work.write(u"NURI."_s + result(), "figures\n");  // as the program leaves it
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, coded("Run")}));  // the harmonic notice first
    EXPECT_EQ(fake.boxes[1].text, successText());
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Warning);
    EXPECT_EQ(shell().OutputMessage, successText().section(u"\n\n"_s, 1).chopped(1));
    EXPECT_EQ(programConfig(), expectedLines(u"NURI.INP"_s));
    EXPECT_EQ(work.read(settingsFile()), expectedLines(data));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"VESK.CFG"_s)));
    EXPECT_EQ(work.read(u"NURI.INP"_s), work.read(u"user/SAMPLE.HCC"_s));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "NURI\n");
    EXPECT_EQ(record().NumPoleFigures, 3);
    EXPECT_EQ(work.read(u"user/SAMPLE."_s + result()), "figures\n");
    EXPECT_TRUE(QDir(current.path()).entryList(QDir::Files).isEmpty());  // nothing into the current directory
    EXPECT_FALSE(fake.busy);
}

// Rows 1, 2 and 5 are written in that order and come back as rows 1 to 3; VOKE opens the
// user's file again, NURI the demonstration coefficients.
TEST_P(CoefficientFiguresRun, TheWrittenRowsReopenAsRowsOneToThree) {
    loadAndEdit();
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"NURI"_s));
    click(u"CommandRun"_s);
    ASSERT_EQ(shell().ErrorFlag, 0);
    close();

    forgetBoxes();
    module().Load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), isNURI() ? work.file(u"DEMO1.HCa"_s) : data);
    EXPECT_EQ((QStringList{row(1), row(2), row(3), row(4), row(5)}),
              (QStringList{u"1 1 1 0 1 100"_s, u"2 0 0 1 3 50"_s, u"-1 1 3 0 5 0"_s, u"0 0 0 0 1 100"_s,
                           u"0 0 0 0 1 100"_s}));
    EXPECT_EQ(record().NumPoleFigures, 3);
}

TEST_P(CoefficientFiguresRun, FailingProgramReportsFailedAndCopiesNothing) {
    loadAndEdit();
    ASSERT_TRUE(installProgramAs(u"ZERO2"_s, u"NURI"_s));
    work.write(u"NURI."_s + result(), "old figures\n");
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"MiscShell"_s, coded("Run")}));
    EXPECT_EQ(fake.boxes[2].text, coded("Run Calculations on ") + data + u" failed!"_s);
    EXPECT_FALSE(QFileInfo::exists(base + result()));
}

// The chain end to end: what the workbench writes is accepted by the real NURI, whose figures
// are copied next to the coefficient file and read by the pole-figure reader.
TEST_P(CoefficientFiguresRun, RealNuriAcceptsTheFilesAndItsFiguresAreRead) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUINDOL_STAGE_DIR "/NURI"), work.file(u"NURI"_s)))
        << "NURI is not staged in " << QUINDOL_STAGE_DIR;
    loadAndEdit();
    control(u"TextLmax"_s)->setText(u"22"_s);
    setRow(2, u"2 0 0 1 1 100"_s);
    setRow(5, u"2 2 0 0 1 100"_s);
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0) << work.read(u"NURI.LST"_s).toStdString();
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, coded("Run")}));
    EXPECT_EQ(fake.boxes[1].text, successText());
    DatasetRecord figures;
    figures.DataFile = base + result();
    ReadPoleFigureFile(figures);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(figures.NumPoleFigures, 3);
}

INSTANTIATE_TEST_SUITE_P(Members, CoefficientFiguresRun, ::testing::Values(FigureKind::NURI, FigureKind::VOKE),
                         memberName);

}  // namespace
}  // namespace quindol::testing
