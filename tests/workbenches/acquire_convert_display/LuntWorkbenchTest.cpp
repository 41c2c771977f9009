// The LUNT workbench through its form: its two configuration files, the copies the program
// reads, a run that corrects (reported and copied from the program's own file names) or only
// displays (nothing reported), the display choice kept, and a missing default scan.
#include "acquire_convert_display/lunt/ModuleLUNT.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class LuntWorkbench : public DeclaredWorkbenchTest<luntModule> {
protected:
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        // A fatal failure in the base setup leaves no working directory, so nothing is installed.
        if (HasFatalFailure()) return;
        // DEMO5.ABa is what the defaults need: the last test removes it to make the load fail.
        ASSERT_TRUE(installDemo(u"DEMO5.ABa"_s));
        ASSERT_TRUE(installDemo(u"Defocus.ZOa"_s));
    }
    // A user's copy of an installation file.
    QString userFile(const QString& demo, const QString& relativePath) const {
        // QFile::copy neither creates folders nor replaces an existing file, so the folder under
        // the working directory is made first.
        const QString path = work.file(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(work.file(demo), path);
        return path;
    }
};

TEST_F(LuntWorkbench, RunWritesBothConfigurationsAndCopiesReportsAndCopiesTheCorrection) {
    const QString scan = userFile(u"DEMO5.ABa"_s, u"user/FILM.ABR"_s);
    const QString curve = userFile(u"Defocus.ZOa"_s, u"user/CURVE.ZOR"_s);
    const QString base = work.file(u"user/FILM."_s);
    load();
    // A new form starts with display-and-process chosen, the choice that makes a run correct,
    // report and copy.
    EXPECT_TRUE(control<QRadioButton>(u"OptionDisplayProcess"_s)->isChecked());
    EXPECT_EQ(control(u"TextDefocusTitle"_s)->text().trimmed(), u"Default Correction Curve for LUNT"_s);
    // chooseFile sets what the fake file dialog returns on the next click: Change File takes the
    // scan, Command1 the curve.
    fake.chooseFile(scan);
    click(u"CommandChangeFile"_s);
    fake.chooseFile(curve);
    click(u"Command1"_s);
    EXPECT_EQ(control(u"TextDefocusFile"_s)->text(), curve);
    control(u"TextTitle"_s)->setText(u"Film"_s);
    control(u"TextDefocusTitle"_s)->setText(u"Curve"_s);
    // Drops the boxes shown so far, so that boxTitles below lists only the run's report.
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"LUNT1.ABE LUNT1.LST LUNT.OUT"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // Titles are written quoted and padded with spaces to 75 characters, e.g. "Film" followed by
    // 71 spaces.
    const QByteArray film = "\"" + u"Film"_s.leftJustified(75).toLatin1() + "\"\n";
    const QByteArray curveTitle = "\"" + u"Curve"_s.leftJustified(75).toLatin1() + "\"\n";
    // LUNT.CFG names the fixed copies LUNT1.INP and LUNT2.INP, while LUNT2.CFG keeps the user's
    // own paths; the last line, 1, is the display-and-process choice (display only writes 0).
    EXPECT_EQ(work.read(u"LUNT.CFG"_s), "0 200\n" + film + "LUNT1.INP\n" + curveTitle + "LUNT2.INP\n1\n");
    EXPECT_EQ(work.read(u"LUNT2.CFG"_s),
              "0 200\n" + film + scan.toUtf8() + "\n" + curveTitle + curve.toUtf8() + "\n1\n");
    EXPECT_EQ(work.read(u"LUNT1.INP"_s), fileBytes(scan));
    EXPECT_EQ(work.read(u"LUNT2.INP"_s), fileBytes(curve));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "LUNT\n");
    ASSERT_EQ(boxTitles(), QStringList{u"LUNTRun"_s});
    // The report names each output by the scan's base name "user/FILM." with the program's
    // extension, not by the program's LUNT file names.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + scan + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"ABE has corrected data file\n - "_s + base + u"OUT has array coordinates\n - "_s +
                                      base + u"LST has summary intensities\n"_s);
    // Each output the program left is copied beside the scan under that base name.
    EXPECT_EQ(fileBytes(base + u"ABE"_s), work.read(u"LUNT1.ABE"_s));
    EXPECT_EQ(fileBytes(base + u"LST"_s), work.read(u"LUNT1.LST"_s));
    EXPECT_EQ(fileBytes(base + u"OUT"_s), work.read(u"LUNT.OUT"_s));
}

TEST_F(LuntWorkbench, DisplayOnlyRunsWithoutReportOrCopiesAndIsShownAgainOnReopening) {
    const QString scan = userFile(u"DEMO5.ABa"_s, u"user/FILM.ABR"_s);
    load();
    fake.chooseFile(scan);
    click(u"CommandChangeFile"_s);
    // click() rather than setChecked, so the form's clicked handler sees the user's choice.
    control<QRadioButton>(u"OptionDisplay"_s)->click();
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"LUNT1.ABE LUNT1.LST LUNT.OUT"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
    // The final 0 in LUNT.CFG marks display only.
    EXPECT_TRUE(work.read(u"LUNT.CFG"_s).endsWith("LUNT2.INP\n0\n"));
    // No corrected copy is made beside the scan.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"user/FILM.ABE"_s)));
    // Cancel closes the form, so the next load builds a new one from the saved files.
    click(u"CommandCancel"_s);

    load();
    EXPECT_TRUE(fake.boxes.isEmpty());  // read from LUNT2.CFG, no defaults
    EXPECT_TRUE(control<QRadioButton>(u"OptionDisplay"_s)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(u"OptionDisplayProcess"_s)->isChecked());
    // The scan path comes back from LUNT2.CFG, the file that keeps the user's paths.
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), scan);
}

TEST_F(LuntWorkbench, MissingDefaultScanEndsTheLoadWithTheDefaultsError) {
    QFile::remove(work.file(u"DEMO5.ABa"_s));
    luntModule().Load();
    // Without the default scan the load fails: two LUNTDefault boxes, the second the general
    // failure, and ErrorFlag -1.
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"LUNTDefault"_s, u"LUNTDefault"_s}));
    EXPECT_EQ(fake.boxes[1].text, u"Update with default failed."_s);
    const kit::WorkbenchForm* form = luntModule().loadedForm();
    // The form either was never made or was made and left hidden.
    EXPECT_TRUE(!form || !form->isVisible());
}

}  // namespace
}  // namespace quindol::testing
