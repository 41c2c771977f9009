// The KADO workbench through its form: the option groups written as codes and shown again, a
// run's bytes and copies, a program that leaves a result out, and cycles that are no number.
#include "acquire_convert_display/kado/ModuleKADO.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class KadoWorkbench : public DeclaredWorkbenchTest<kadoModule> {
protected:
    // Installs DEMO6.FIT after the base setup, since Load needs this default data; the last test
    // removes it to see Load fail.
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO6.FIT"_s));
    }
};

TEST_F(KadoWorkbench, FillAndSmoothRunWritesItsCodesCopiesTheResultsAndIsShownAgain) {
    // The demo is copied under user so the results can be copied beside it under its stem.
    const QString data = work.file(u"user/RING.FIT"_s);
    QDir().mkpath(work.file(u"user"_s));
    QFile::copy(work.file(u"DEMO6.FIT"_s), data);
    // The stem keeps its trailing dot, and each result's extension is appended to it.
    const QString base = work.file(u"user/RING."_s);
    load();
    // The defaults are Option4 and Option2. The test then switches to Option5 and Option3.
    EXPECT_TRUE(control<QRadioButton>(u"Option4"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"Option2"_s)->isChecked());
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control<QRadioButton>(u"Option5"_s)->click();
    control<QRadioButton>(u"Option3"_s)->click();
    control(u"TextSmoothingCycles"_s)->setText(u"3"_s);
    // Turns absorption on, so its coefficient and thickness are written to the configuration.
    control<QCheckBox>(u"CheckAbsorption"_s)->click();
    control(u"TextAbsorptionCoefficient"_s)->setText(u"12.5"_s);
    control(u"TextThickness"_s)->setText(u"200"_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"KADO.XFI KADO.XFS KADO.XFT"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // After the data path come the two option codes, 2 and 2, then 3 cycles, 1 for absorption, and
    // the coefficient and thickness together on one line.
    EXPECT_EQ(work.read(u"KADO.CFG"_s), "0 200\n\"" + u"Default for KADO"_s.leftJustified(75).toLatin1() + "\"\n" +
                                            data.toUtf8() + "\n2\n2\n3\n1\n12.5 200\n");
    // KADO.INP is a byte-for-byte copy of the chosen data.
    EXPECT_EQ(work.read(u"KADO.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "KADO2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"KADORun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"XFI has raw pole figures\n - "_s + base + u"XFS has filled pole figures\n - "_s +
                                      base + u"XFT has TAG pole figures\n\n"_s);
    // Each result is copied beside the data under the stem, for example RING.XFS from KADO.XFS.
    for (const QString& extension : {u"XFI"_s, u"XFS"_s, u"XFT"_s})
        EXPECT_EQ(fileBytes(base + extension), work.read(u"KADO."_s + extension));
    click(u"CommandCancel"_s);

    // Loading again must show the saved choices rather than the defaults.
    load();
    EXPECT_TRUE(control<QRadioButton>(u"Option3"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"Option5"_s)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(u"CheckAbsorption"_s)->isChecked());
    EXPECT_EQ(control(u"TextSmoothingCycles"_s)->text(), u"3"_s);
}

TEST_F(KadoWorkbench, ResultLeftOutIsReportedAfterTheSuccess) {
    load();
    // The program leaves out KADO.XFT. The success box still comes first, then a second box names
    // the missing file, and the run ends with ErrorFlag -1.
    ASSERT_TRUE(installSucceedingProgram(u"KADO.XFI KADO.XFS"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(boxTitles(), (QStringList{u"KADORun"_s, u"KADORun"_s}));
    EXPECT_TRUE(fake.boxes[0].text.contains(u" were successful!"_s));
    EXPECT_TRUE(fake.boxes[1].text.contains(u"KADO.XFT"_s)) << fake.boxes[1].text.toStdString();
    EXPECT_EQ(shell().ErrorFlag, -1);
}

TEST_F(KadoWorkbench, CyclesThatAreNoWholeNumberStopTheSave) {
    load();
    ASSERT_TRUE(installSucceedingProgram({}));
    // "-" is not a whole number, so Save is refused with a KADOSave box and no configuration is
    // written.
    control(u"TextSmoothingCycles"_s)->setText(u"-"_s);
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"KADOSave"_s});
    EXPECT_FALSE(QFileInfo::exists(work.file(u"KADO.CFG"_s)));
}

TEST_F(KadoWorkbench, MissingDefaultDataEndsTheLoad) {
    // Without the default data, Load reports KADODefault first and also KADOLoad, and the form is
    // either never created or not shown.
    QFile::remove(work.file(u"DEMO6.FIT"_s));
    kadoModule().Load();
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_FALSE(fake.boxes.isEmpty());
    EXPECT_EQ(fake.boxes[0].title, u"KADODefault"_s);
    EXPECT_TRUE(boxTitles().contains(u"KADOLoad"_s));
    const kit::WorkbenchForm* form = kadoModule().loadedForm();
    EXPECT_TRUE(!form || !form->isVisible());
}

}  // namespace
}  // namespace quindol::testing
