// Runs of the KESA workbench through the launcher Temp.pif: the real KESA (staged beside
// Quinwork) on the demonstration file, and contract programs standing in for it. The
// launcher gives the program an empty standard input, so KESA's pause reads end of input
// and goes on.
#include "KesaFixture.h"

#include "core/record/FixedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using KesaRun = KesaTest;

const QString kTitle = u"Rolled copper, every orientation after the first hundred"_s;

QString successText(const QString& dataFile, const QString& base) {
    return u"Calculations on "_s + dataFile + u" were successful!\n\n"_s + u"Output files: \n"_s + u" - "_s + base +
           u"HCC has OD or MD coefficients\n"_s + u" - "_s + base + u"HCU has UMD coefficients\n"_s + u"\n"_s;
}

// The eleven lines both configuration files hold after editSettings on the demonstration file.
QByteArray expectedCfg(const QString& fileName) {
    return "0 200\n\"" + Text75(kTitle).text().toLatin1() + "\"\n" + fileName.toUtf8() +
           "\n7 1\n1 1 1 90 90 90\n2\n1\n300 100 1\n0.5 0 0\n5\n16 1\n";
}

QList<QByteArray> headerLines(const QByteArray& bytes) { return bytes.split('\n').mid(0, 4); }

// The settings a user changes before running: title, skip (use follows), a minimum weight,
// smoothing, degree, transpose.
void editSettings(FormKESA& f) {
    f.TextTitle->setText(kTitle);
    f.control<QLineEdit>(u"TextKESAnskip"_s)->setText(u"100"_s);
    f.control<QLineEdit>(u"TextKESAns"_s)->setText(u"300"_s);
    f.control<QLineEdit>(u"TextKESAwmin1"_s)->setText(u"0.5"_s);
    f.control<QLineEdit>(u"TextKESAGauss"_s)->setText(u"5"_s);
    f.control<QLineEdit>(u"TextKESAlmax"_s)->setText(u"16"_s);
    f.CheckTrans->setChecked(true);
}

TEST_F(KesaRun, RealKesaWritesBothCoefficientFilesNextToTheDemonstrationFile) {
    ASSERT_TRUE(installStagedKesa()) << "KESA is not staged in " << QUINDOL_STAGE_DIR;
    const QString data = work.file(u"DEMO2.CPa"_s);
    FormKESA& f = load();
    editSettings(f);
    f.CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"KESARun"_s}));
    EXPECT_EQ(fake.boxes[1].text, successText(data, work.file(u"DEMO2."_s)));
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Warning);
    EXPECT_EQ(fileBytes(fixedFile(u"KESA.CFG"_s)), expectedCfg(u"KESA.INP"_s));
    EXPECT_EQ(work.read(u"KESA2.CFG"_s), expectedCfg(data));
    EXPECT_EQ(work.read(u"KESA.INP"_s), demoBytes());
    EXPECT_EQ(work.read(u"Temp.BAT"_s), QByteArray("KESA\n"));
    EXPECT_EQ(fileBytes(fixedFile(u"STATUS.TEX"_s)).trimmed(), QByteArray("1"));

    // The copies carry the header the workbench's configuration gave KESA.
    const QByteArray lattice = "     1.000     1.000     1.000    90.000    90.000    90.000";
    const QByteArray title = Text75(kTitle).text().toLatin1();
    const QByteArray hcc = work.read(u"DEMO2.HCC"_s);
    const QByteArray hcu = work.read(u"DEMO2.HCU"_s);
    EXPECT_EQ(headerLines(hcc), (QList<QByteArray>{title, "KESA.HCC" + QByteArray(72, ' '), "    7    1", lattice}));
    EXPECT_EQ(headerLines(hcu), (QList<QByteArray>{title, "KESA.HCU" + QByteArray(72, ' '), "    7    7", lattice}));
    EXPECT_EQ(hcc, work.read(u"KESA.HCC"_s));
    EXPECT_EQ(hcu, work.read(u"KESA.HCU"_s));
    EXPECT_GT(hcc.count('\n'), 5);  // coefficient records after the header
    EXPECT_EQ(shell().FixedStatusFlag, 0);
    EXPECT_FALSE(fake.busy);

    // KESA2.CFG reopens the form with the same settings, on the demonstration file.
    f.CommandCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forgetBoxes();
    KESALoad();
    EXPECT_TRUE(fake.boxes.isEmpty());
    FormKESA& again = form();
    EXPECT_EQ(again.TextDataFile->text(), data);
    EXPECT_EQ(again.control<QLineEdit>(u"TextKESAnskip"_s)->text(), u"100"_s);
    EXPECT_EQ(again.control<QLineEdit>(u"TextKESAns"_s)->text(), u"300"_s);
    EXPECT_EQ(again.control<QLineEdit>(u"TextKESAwmin1"_s)->text(), u"0.5"_s);
    EXPECT_EQ(again.control<QLineEdit>(u"TextKESAGauss"_s)->text(), u"5"_s);
    EXPECT_EQ(again.control<QLineEdit>(u"TextKESAlmax"_s)->text(), u"16"_s);
    EXPECT_TRUE(again.FormatOptions[0]->isChecked());
}

TEST_F(KesaRun, DataFileWithoutADotGetsCopiesInTheCurrentDirectory) {
    ASSERT_TRUE(installStagedKesa());
    QDir().mkpath(work.file(u"user"_s));
    work.write(u"user/SAMPLE"_s, demoBytes());
    QTemporaryDir current;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    FormKESA& f = load();
    fake.chooseFile(work.file(u"user/SAMPLE"_s));
    f.CommandChangeFile->click();
    f.control<QLineEdit>(u"TextKESAlmax"_s)->setText(u"4"_s);
    forgetBoxes();
    f.CommandRun->click();

    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"KESARun"_s}));
    EXPECT_EQ(fake.boxes[1].text, successText(work.file(u"user/SAMPLE"_s), QString()));
    for (const QString& name : {u"HCC"_s, u"HCU"_s})
        EXPECT_EQ(fileBytes(QDir(current.path()).filePath(name)), work.read(u"KESA."_s + name)) << name.toStdString();
}

TEST_F(KesaRun, ChangingTheSymmetryListsDoesNotChangeTheCodesWritten) {
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"KESA"_s));  // reports success in the fixed directory
    FormKESA& f = load();
    f.TabOdfMdf->setCurrentIndex(1);
    f.OptionSchoenflies->setChecked(true);
    f.ComboCrystalSymmetry->setCurrentIndex(2);
    f.ComboSampleSymmetry->setCurrentIndex(4);
    f.CommandRun->click();

    ASSERT_EQ(shell().ErrorFlag, 0);
    for (const QString& path : {fixedFile(u"KESA.CFG"_s), work.file(u"KESA2.CFG"_s)})
        EXPECT_EQ(fileBytes(path).split('\n').value(3), QByteArray("7 1")) << path.toStdString();
}

TEST_F(KesaRun, ProgramThatIsNotInstalledIsReportedAsSuchDespiteAnEarlierSuccess) {
    work.write(u"fixed/STATUS.TEX"_s, "1\n");  // left by an earlier successful run
    load().CommandRun->click();                 // no KESA installed

    EXPECT_EQ(shell().ErrorFlag, -1);
    // One box says why; no second one about calculations that never began.
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"MiscShell"_s}));
    EXPECT_EQ(fake.boxes[1].text, u"KESA is not installed.\nThe program KESA was looked for in "_s + work.path() + u"."_s);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(shell().FixedStatusFlag, 0);
    EXPECT_FALSE(QFileInfo::exists(work.file(u"DEMO2.HCC"_s)));
}

TEST_F(KesaRun, MissingFixedDirectoryStopsTheRunWithItsError) {
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"KESA"_s));
    QDir(work.file(u"fixed"_s)).removeRecursively();
    load().CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"KESARun"_s}));
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.boxes[1].text.contains(fixedFile(u"KESA.CFG"_s))) << fake.boxes[1].text.toStdString();
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));  // nothing was started
}

// "Maximum orientations": empty writes the eleven lines as before; a value becomes line 12 of
// both files, in the form of the other integer lines, and comes back on reopening.
TEST_F(KesaRun, MaximumOrientationsIsATwelfthLineOnlyWhenGiven) {
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"KESA"_s));
    const struct {
        QString typed;
        QByteArray line12;  // empty: the files end after line 11
    } cases[] = {{QString(), {}}, {u"1000"_s, "1000"}, {u"0"_s, "0"}, {u" 2147483647 "_s, "2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        FormKESA& f = load();
        editSettings(f);
        f.control<QLineEdit>(u"TextKESAnmax"_s)->setText(c.typed);
        f.CommandRun->click();
        ASSERT_EQ(shell().ErrorFlag, 0);

        const QByteArray tail = c.line12.isEmpty() ? QByteArray() : c.line12 + "\n";
        EXPECT_EQ(fileBytes(fixedFile(u"KESA.CFG"_s)), expectedCfg(u"KESA.INP"_s) + tail);
        EXPECT_EQ(work.read(u"KESA2.CFG"_s), expectedCfg(work.file(u"DEMO2.CPa"_s)) + tail);

        f.CommandCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forgetBoxes();
        FormKESA& again = load();
        EXPECT_TRUE(fake.boxes.isEmpty());
        EXPECT_EQ(again.control<QLineEdit>(u"TextKESAnmax"_s)->text(), QString::fromLatin1(c.line12));
        again.CommandCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KesaRun, MaximumOrientationsRefusesWhatIsNotACount) {
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"KESA"_s));
    for (const QString& typed : {u"-1"_s, u"2147483648"_s, u"99999999999999999999"_s, u"12x"_s}) {
        SCOPED_TRACE(typed.toStdString());
        FormKESA& f = load();
        f.control<QLineEdit>(u"TextKESAnmax"_s)->setText(typed);
        f.CommandRun->click();

        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"KESARunCFG"_s}));
        EXPECT_EQ(fake.boxes[1].text, u"Maximum orientations is out of Range"_s);
        EXPECT_FALSE(QFileInfo::exists(fixedFile(u"KESA.CFG"_s)));
        f.CommandCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A map with more data lines than the header reader counts: the form says so, "Number to use"
// asks for everything (or as many as typed, beyond the count), and with no limit every
// orientation reaches KESA, which counts them itself.
TEST_F(KesaRun, AMapBeyondTheCountedLinesReachesKesaWhole) {
    ASSERT_TRUE(installStagedKesa());
    const QString data = work.file(u"MAP.CPa"_s);
    work.write(u"MAP.CPa"_s, orientationFile(600000));
    const struct {
        QString typedUse;     // empty: as the form shows it
        QByteArray line8;
        QByteArray summary;
    } cases[] = {
        {QString(), "2147483647 0 1", "NUMBER SINGLE ORIENTATIONS    : 600000  OUT OF 600000"},
        {u"550000"_s, "550000 0 1", "NUMBER SINGLE ORIENTATIONS    : 550000  OUT OF 550000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedUse.toStdString());
        FormKESA& f = load();
        fake.chooseFile(data);
        f.CommandChangeFile->click();
        ASSERT_EQ(f.TextDataFile->text(), data);
        EXPECT_EQ(f.TextSTNumber->text(), u"more than 500000"_s);
        EXPECT_EQ(f.control<QLineEdit>(u"TextKESAns"_s)->text(), u"2147483647"_s);
        if (!c.typedUse.isEmpty()) f.control<QLineEdit>(u"TextKESAns"_s)->setText(c.typedUse);
        f.control<QLineEdit>(u"TextKESAnmax"_s)->setText(u"0"_s);
        forgetBoxes();
        QFile::remove(work.file(u"RUN.LOG"_s));
        f.CommandRun->click();

        EXPECT_EQ(shell().ErrorFlag, 0) << boxTitles().join(u", "_s).toStdString();
        const QList<QByteArray> cfg = fileBytes(fixedFile(u"KESA.CFG"_s)).split('\n');
        ASSERT_GE(cfg.size(), 12);
        EXPECT_EQ(cfg.at(7), c.line8);
        EXPECT_EQ(cfg.at(11), "0");
        EXPECT_TRUE(work.read(u"RUN.LOG"_s).contains(c.summary)) << work.read(u"RUN.LOG"_s).right(2000).toStdString();
        f.CommandCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A settings file from before the box reads as an empty box; a damaged line 12 is refused
// like any unreadable settings file.
TEST_F(KesaRun, MaximumOrientationsReadsOlderAndDamagedSettingsFiles) {
    const QByteArray older = expectedCfg(u"/somewhere/else.CPT"_s);
    work.write(u"KESA2.CFG"_s, older);
    FormKESA& f = load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_TRUE(f.control<QLineEdit>(u"TextKESAnmax"_s)->text().isEmpty());
    EXPECT_EQ(f.control<QLineEdit>(u"TextKESAlmax"_s)->text(), u"16"_s);
    f.CommandCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    work.write(u"KESA2.CFG"_s, older + "lots\n");
    forgetBoxes();
    KESALoad();
    ASSERT_EQ(boxTitles(), (QStringList{u"KESAReadCFG"_s, u"KESADefault"_s}));
    EXPECT_EQ(form().control<QLineEdit>(u"TextKESAlmax"_s)->text(), u"22"_s);
    EXPECT_TRUE(form().control<QLineEdit>(u"TextKESAnmax"_s)->text().isEmpty());
}

}  // namespace
}  // namespace quindol::testing
