// The ZUDE workbench through its form: what it shows of the orientation file whatever the
// settings said, the ranges of skip, use and phase at Run (their sum unchecked), the ODF/MDF
// tabs that relabel the lists but write the file's codes, the warnings on the file's symmetry,
// and a run that writes its files and copies the binary ODF next to the data file.
#include "process/orientations/ModuleOrientation.h"
#include "workbenches/process/OrientationFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using ZudeWorkbench = OrientationWorkbenchTest<zudeModule>;

// ZUDE.CFG on `data` with the given selection (line 8: use, skip, phase) and format (line 7).
QByteArray cfgOn(const QString& data, const QByteArray& selection = "50 10 2", const QByteArray& format = "3") {
    return "0 200\n\"Saved\"\n" + data.toUtf8() + "\n2 3\n3 4 5 80 80 80\n4\n" + format + "\n" + selection +
           "\n0.5 1 1.5\n";
}

TEST_F(ZudeWorkbench, OpensOnWhatTheFileSaysWithAllOfItsOrientationsToUse) {
    work.write(u"ZUDE.CFG"_s, cfgOn(work.file(u"DEMO2.CPa"_s)));
    load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_TRUE(control(u"TextTitle"_s)->text().startsWith(u"Cu sheet, 90% cold rolled (demo)"_s));
    EXPECT_EQ(control(u"TextSTNumber"_s)->text(), u"400"_s);
    EXPECT_EQ(control(u"TextZUDEns"_s)->text(), u"400"_s);  // not the 50 of ZUDE.CFG
    EXPECT_EQ(control(u"TextZUDEnskip"_s)->text(), u"10"_s);
    EXPECT_EQ(control(u"TextZUDEnphase"_s)->text(), u"2"_s);
    EXPECT_EQ(control(u"TextZUDEwmin2"_s)->text(), u"1"_s);
    // The file's header: cubic 432, no sample symmetry, Bunge angles, format 1.
    EXPECT_EQ(control<QComboBox>(u"ComboCrystalSymmetry"_s)->currentIndex(), 6);
    EXPECT_EQ(control<QComboBox>(u"ComboSampleSymmetry"_s)->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(u"ComboEuler"_s)->currentText(), u"Bunge (phi1, PHI, phi2)"_s);
    // The Euler convention is fixed by the file, so its list is greyed.
    EXPECT_FALSE(control<QComboBox>(u"ComboEuler"_s)->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(u"Option1"_s)->isChecked());
    EXPECT_EQ(control<QRadioButton>(u"Option5"_s)->text(), u"Short cpt format (angles only)"_s);
    EXPECT_EQ(control(u"TextA"_s)->text(), u"1"_s);
    EXPECT_FALSE(control(u"TextA"_s)->isEnabled());  // fixed by the cubic symmetry
}

// With 1000 orientations in the file, skip and use must each lie in 0 to 1000 and phase in 1 to 3,
// and an out-of-range use gives the skip message. Skip 200 with use 900 passes although they add
// to 1100. When skip and phase are both out, only phase is named, so phase is checked first.
TEST_F(ZudeWorkbench, SkipUseAndPhaseAreCheckedAtRunTheirSumIsNot) {
    const QString data = orientationFile(u"user/GRAINS.CPT"_s, 1000);
    const QString skips = u"Number of skips is out of Range"_s;
    const QString phase = u"Phase number is out of Range"_s;
    struct Case {
        QString skip, use, phase, message;
    };
    const Case cases[] = {
        {u"200"_s, u"900"_s, u"1"_s, {}},       {u"1000"_s, u"0"_s, u"3"_s, {}},
        {u"1001"_s, u"1000"_s, u"1"_s, skips},  {u"-1"_s, u"1000"_s, u"1"_s, skips},
        {u"0"_s, u"1001"_s, u"1"_s, skips},     {u"0"_s, u"1000"_s, u"4"_s, phase},
        {u"0"_s, u"1000"_s, u"0"_s, phase},     {u"1001"_s, u"1000"_s, u"4"_s, phase},  // phase first
    };
    ASSERT_TRUE(installSucceedingProgram({}));
    for (const Case& c : cases) {
        SCOPED_TRACE((c.skip + u' ' + c.use + u' ' + c.phase).toStdString());
        load();
        fake.chooseFile(data);
        click(u"CommandChangeFile"_s);
        // Changing the file resets the use box to the new file's count.
        EXPECT_EQ(control(u"TextZUDEns"_s)->text(), u"1000"_s);
        control(u"TextZUDEnskip"_s)->setText(c.skip);
        control(u"TextZUDEns"_s)->setText(c.use);
        control(u"TextZUDEnphase"_s)->setText(c.phase);
        forgetBoxes();
        click(u"CommandRun"_s);
        if (c.message.isEmpty()) {
            EXPECT_EQ(shell().ErrorFlag, 0);
            EXPECT_EQ(work.read(u"ZUDE.CFG"_s).split('\n').value(7), (c.use + u' ' + c.skip + u' ' + c.phase).toLatin1());
        } else {
            EXPECT_EQ(shell().ErrorFlag, -1);
            ASSERT_EQ(boxTitles(), QStringList{u"ZUDERunCFG"_s});
            EXPECT_EQ(fake.boxes[0].text, c.message);
            // Each refusal beeps once, raises one ZUDERunCFG box, sets ErrorFlag to -1 and writes
            // none of the three files.
            EXPECT_EQ(fake.beeps, 1);
            for (const QString& written : {u"ZUDE.CFG"_s, u"ZUDE.INP"_s, u"Temp.BAT"_s})
                EXPECT_FALSE(QFileInfo::exists(work.file(written))) << written.toStdString();
        }
        click(u"CommandCancel"_s);
        // All three files are removed so that the next case's existence checks start clean.
        for (const QString& written : {u"ZUDE.CFG"_s, u"ZUDE.INP"_s, u"Temp.BAT"_s}) QFile::remove(work.file(written));
    }
}

TEST_F(ZudeWorkbench, MdfTabRelabelsTheListsButTheFileCodesAreWritten) {
    load();
    auto* crystal = control<QComboBox>(u"ComboCrystalSymmetry"_s);
    auto* second = control<QComboBox>(u"ComboSampleSymmetry"_s);
    // This count is kept to check that the ODF tab restores the sample list's length.
    const int sampleCodes = second->count();
    EXPECT_LT(sampleCodes, crystal->count());

    control<QTabBar>(u"TabOdfMdf"_s)->setCurrentIndex(1);
    for (const char16_t* shown : {u"Label1MDF", u"Label2MDF"}) EXPECT_FALSE(control<QLabel>(QString::fromUtf16(shown))->isHidden());
    for (const char16_t* hidden : {u"Label1ODF", u"Label2ODF"}) EXPECT_TRUE(control<QLabel>(QString::fromUtf16(hidden))->isHidden());
    EXPECT_EQ(control<QLabel>(u"Label1MDF"_s)->text(), u"1st Crystal Symmetry"_s);
    EXPECT_EQ(control<QLabel>(u"Label2MDF"_s)->text(), u"2nd Crystal Symmetry"_s);
    ASSERT_EQ(second->count(), crystal->count());
    for (int n = 0; n < crystal->count(); ++n) EXPECT_EQ(second->itemText(n), crystal->itemText(n));
    EXPECT_EQ(crystal->currentIndex(), 0);
    // This is a choice in the relabelled list, yet Run still writes the header's codes.
    second->setCurrentIndex(9);

    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"ZUDE.CFG"_s).split('\n').value(3), "7 1");  // the file's header

    control<QTabBar>(u"TabOdfMdf"_s)->setCurrentIndex(0);
    EXPECT_FALSE(control<QLabel>(u"Label1ODF"_s)->isHidden());
    EXPECT_TRUE(control<QLabel>(u"Label2MDF"_s)->isHidden());
    EXPECT_EQ(second->count(), sampleCodes);
}

// Out-of-range symmetry in the orientation file raises ZUDEReadCFG boxes in the listed order, yet
// leaves ErrorFlag at 0 and the form open. A crystal code of 0 raises a missing-parameters box
// before its range box, and a sample code of 0 raises none.
TEST_F(ZudeWorkbench, TheFileSymmetryIsWarnedOfAndTheFormStillOpens) {
    struct Case {
        QByteArray symmetry;
        QStringList messages;
    };
    const Case cases[] = {
        {"0 1", {u"Crystal Symmetry and Lattice Parameters are Missing"_s, u"Crystal Symmetry is out of Range =  0"_s}},
        {"12 1", {u"Crystal Symmetry is out of Range =  12"_s}},
        {"7 0", {}},  // taken as no sample symmetry
        {"7 5", {u"Sample Symmetry is out of Range"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symmetry.toStdString());
        // This writes a 20-orientation file whose header carries the case's crystal and sample
        // codes.
        const QString data = orientationFile(u"user/ODD.CPT"_s, 20, c.symmetry);
        work.write(u"ZUDE.CFG"_s, cfgOn(data));
        // The record is reset so that codes from the previous case cannot hide a warning.
        record() = DatasetRecord{};
        zudeModule().Load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        QStringList texts;
        for (const FakeUi::Box& box : fake.boxes) {
            EXPECT_EQ(box.title, u"ZUDEReadCFG"_s);
            texts << box.text;
        }
        EXPECT_EQ(texts, c.messages);
        EXPECT_NE(zudeModule().loadedForm(), nullptr);
        click(u"CommandCancel"_s);
        forgetBoxes();
    }
}

// Run writes ZUDE.CFG from the form and the file's header, copies the data file to ZUDE.INP, and
// writes Temp.BAT with ZUDE2. Only the binary ODF is copied next to the data file, while STD and
// LST go to current/.
TEST_F(ZudeWorkbench, RunWritesItsFilesAndCopiesTheBinaryOdfNextToTheDataFile) {
    const QString data = orientationFile(u"user/GRAINS.CPT"_s, 400);
    const QString base = work.file(u"user/GRAINS."_s);
    load();
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control(u"TextTitle"_s)->setText(u"Grains"_s);
    control(u"TextZUDEnskip"_s)->setText(u"10"_s);
    control(u"TextZUDEns"_s)->setText(u"300"_s);
    control(u"TextZUDEwmin1"_s)->setText(u"0.5"_s);
    control(u"TextZUDEwmin2"_s)->setText(u"2"_s);
    control<QRadioButton>(u"Option3"_s)->setChecked(true);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"ZUDE.YCP ZUDE.STD ZUDE.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"ZUDE.CFG"_s), "0 200\n\"" + QByteArray("Grains").leftJustified(75) + "\"\n" + data.toUtf8() +
                                            "\n7 1\n1 1 1 90 90 90\n2\n3\n300 10 1\n0.5 2 0\n");
    EXPECT_EQ(work.read(u"ZUDE.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "ZUDE2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"ZUDERun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"YCP has binary ODF\n - ZUDE.STD has standard ODF\n - ZUDE.LST has error messages\n"_s);
    EXPECT_EQ(fileBytes(base + u"YCP"_s), work.read(u"ZUDE.YCP"_s));
    EXPECT_EQ(work.read(u"current/ZUDE.LST"_s), work.read(u"ZUDE.LST"_s));
    EXPECT_EQ(work.read(u"current/ZUDE.STD"_s), work.read(u"ZUDE.STD"_s));
    EXPECT_FALSE(QFileInfo::exists(base + u"STD"_s));
}

}  // namespace
}  // namespace quindol::testing
