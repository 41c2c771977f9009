// The TIRK workbench through its form: its defaults and a missing default component file, the
// component file's title kept from TIRK.CFG, each Change File, and a run that copies both input
// files and names its result after the component file, not after the ODF.
#include "process/orientations/ModuleTIRK.h"
#include "workbenches/process/OrientationFixture.h"

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using TirkWorkbench = OrientationWorkbenchTest<tirkModule>;

// The expected paths sit in the work folder where the fixture installs the demonstration files,
// and the titles are compared trimmed because the boxes may hold padded text.
TEST_F(TirkWorkbench, DefaultsNameBothDemonstrationFiles) {
    load();
    EXPECT_EQ(control(u"TextFileYOD"_s)->text(), work.file(u"DEMO1.YOa"_s));
    EXPECT_EQ(control(u"TextTitleYOD"_s)->text().trimmed(), u"Cu sheet, 90% cold rolled (demo) - ODF"_s);
    EXPECT_EQ(control(u"TextFileCPT"_s)->text(), work.file(u"DEMO2.CPa"_s));
    EXPECT_EQ(control(u"TextTitleCPT"_s)->text().trimmed(), u"Default Components for TIRK"_s);
    EXPECT_EQ(control(u"TextInfo2"_s)->text(), u"7"_s);
}

TEST_F(TirkWorkbench, MissingDefaultComponentFileKeepsTheFormClosed) {
    // Deleting the default component file before loading makes reading the defaults fail, which
    // must stop the load.
    QFile::remove(work.file(u"DEMO2.CPa"_s));
    TIRKLoad();
    EXPECT_EQ(shell().ErrorFlag, -1);
    // Two boxes are expected in this order: one from reading the defaults, then a critical one
    // from the load that names the missing file.
    ASSERT_EQ(boxTitles(), (QStringList{u"TIRKDefault"_s, u"TIRKLoad"_s}));
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.boxes[1].text.contains(u"DEMO2.CPa"_s));
    const kit::WorkbenchForm* form = tirkModule().loadedForm();
    // The form may never have been built or may exist but stay hidden; either one counts as
    // closed.
    EXPECT_TRUE(!form || !form->isVisible());
}

TEST_F(TirkWorkbench, SettingsGiveTheComponentFileAndItsTitle) {
    const QString grains = orientationFile(u"user/GRAINS.CPT"_s, 10);
    // TIRK.CFG holds the ODF header lines, then the quoted component title and the component file
    // path; loading it must raise no box.
    work.write(u"TIRK.CFG"_s, headerLines(u"Saved"_s, work.file(u"DEMO1.YOa"_s)) + "\"My grains\"\n" + grains.toUtf8() + "\n");
    load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextTitleCPT"_s)->text().trimmed(), u"My grains"_s);
    EXPECT_EQ(control(u"TextFileCPT"_s)->text(), grains);
}

TEST_F(TirkWorkbench, EachChangeFileTakesItsOwnFile) {
    load();
    const QString odf = dataFile(u"user/TEX.YOD"_s);
    fake.chooseFile(odf);
    click(u"TIRKChangeFile1"_s);
    EXPECT_EQ(control(u"TextFileYOD"_s)->text(), odf);
    EXPECT_EQ(record().DataFile, odf);

    const QString grains = orientationFile(u"user/GRAINS.CPT"_s, 10);
    fake.chooseFile(grains);
    click(u"TIRKChangeFile2"_s);
    EXPECT_EQ(control(u"TextFileCPT"_s)->text(), grains);
    EXPECT_EQ(record().DataFile2, grains);
    EXPECT_EQ(record().DataFile, odf);
    // The second Change File updates the path and DataFile2 but leaves the title at its default,
    // and DataFile keeps the ODF picked first.
    EXPECT_EQ(control(u"TextTitleCPT"_s)->text().trimmed(), u"Default Components for TIRK"_s);  // not read from the file

    const QString broken = work.file(u"user/BROKEN.YOD"_s);
    // Five bytes cannot be a readable ODF, so the first Change File rejects the file and the
    // earlier path stays.
    work.write(u"user/BROKEN.YOD"_s, "short");
    fake.chooseFile(broken);
    click(u"TIRKChangeFile1"_s);
    EXPECT_EQ(control(u"TextFileYOD"_s)->text(), odf);  // an unreadable ODF leaves the former one
}

TEST_F(TirkWorkbench, RunCopiesBothInputsAndNamesTheResultAfterTheComponentFile) {
    const QString odf = dataFile(u"odf/TEX.YOD"_s);
    const QString grains = orientationFile(u"user/GRAINS.CPT"_s, 10);
    load();
    fake.chooseFile(odf);
    click(u"TIRKChangeFile1"_s);
    fake.chooseFile(grains);
    click(u"TIRKChangeFile2"_s);
    control(u"TextTitleYOD"_s)->setText(u"Texture"_s);
    control(u"TextTitleCPT"_s)->setText(u"Grains"_s);
    // Boxes from loading and from Change File are dropped, so the later check sees only the run's
    // report.
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"TIRK2.CWT"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // The component title is written quoted and padded to 75 characters after the ODF header
    // lines.
    EXPECT_EQ(work.read(u"TIRK.CFG"_s),
              headerLines(u"Texture"_s, odf) + "\"" + QByteArray("Grains").leftJustified(75) + "\"\n" + grains.toUtf8() + "\n");
    EXPECT_EQ(work.read(u"TIRK1.INP"_s), fileBytes(odf));
    EXPECT_EQ(work.read(u"TIRK2.INP"_s), fileBytes(grains));
    // Only the numbered input copies TIRK1.INP and TIRK2.INP are written; no unnumbered TIRK.INP
    // appears.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"TIRK.INP"_s)));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "TIRK2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"TIRKRun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + grains + u" were successful!\n\nOutput files: \n - "_s +
                                      work.file(u"user/GRAINS."_s) + u"CWT has components with ODF weights\n\n"_s);
    // The program's TIRK2.CWT is copied beside the component file as GRAINS.CWT, and nothing is
    // written beside the ODF.
    EXPECT_EQ(fileBytes(work.file(u"user/GRAINS.CWT"_s)), work.read(u"TIRK2.CWT"_s));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"odf/TEX.CWT"_s)));
}

}  // namespace
}  // namespace quindol::testing
