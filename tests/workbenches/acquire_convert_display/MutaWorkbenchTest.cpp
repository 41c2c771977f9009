// The MUTA workbench through its form: the graphics ranges derived from the symmetries, the
// Euler convention and the section type; one transformation per run (the controls that lock
// each other); the checks of Save and of ReadCFG; and runs that write MUTA.CFG, report the
// files the program left and mark the second run as continuing from the first.
#include "acquire_convert_display/muta/ModuleMUTA.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class MutaWorkbench : public DeclaredWorkbenchTest<mutaModule> {
protected:
    // Loads and makes the form the active window, so that focus changes reach its controls.
    kit::WorkbenchForm& loadActive() {
        // Focus-in and focus-out events reach widgets only in the active window, and the lock and
        // leave checks below depend on them.
        kit::WorkbenchForm& f = load();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    QComboBox* list(const QString& name) const { return control<QComboBox>(name); }
    // A user's pick from a list.
    void choose(const QString& name, int position) const {
        list(name)->setCurrentIndex(position);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so it is
        // emitted by hand.
        emit list(name)->activated(position);
    }

    QString sectionTexts() const {
        QStringList texts;
        // The nine boxes are three rows of minimum, maximum and interval (sections, polar angle,
        // azimuth, by Save's messages), joined by single spaces into one string to compare.
        for (int n = 0; n < 9; ++n) texts << control(kit::arrayName(u"TextSections"_s, n))->text();
        return texts.join(u' ');
    }

    // The demonstration ODF with another crystal symmetry code, chosen with Change File.
    void changeToCrystal(qint32 crystal) {
        // Read from the source tree, so each call starts again from the unchanged demonstration
        // file.
        QByteArray bytes = fileBytes(QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.YOa"));
        // Writes the code as a 32-bit little-endian value at byte 150, from which the loaded
        // record takes its crystal symmetry, as the assert below shows.
        qToLittleEndian(crystal, bytes.data() + 150);
        const QString path = work.file(u"crystal%1.YOD"_s.arg(crystal));
        work.write(QFileInfo(path).fileName(), bytes);
        fake.chooseFile(path);
        click(u"CommandChangeFile"_s);
        // A failed ASSERT here ends only this helper, not the calling test.
        ASSERT_EQ(record().CrystalSymmetry, crystal);
    }

    // MUTA.CFG for the demonstration file with lines 4 and 7 to 17 given.
    QByteArray cfg(const QByteArray& symmetries, const QByteArray& rest) const {
        return "0 200\n\"Saved\"\n" + work.file(u"DEMO1.YOa"_s).toUtf8() + '\n' + symmetries +
               "\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n" + rest;
    }
};

TEST_F(MutaWorkbench, RangesFollowTheSymmetriesTheConventionAndTheSectionType) {
    const struct {
        qint32 crystal;
        int sample;  // position in the sample list
        int euler;   // position in the Euler list
        int type;    // position in the section-type list
        QString ranges;
    } cases[] = {
        // Bunge, crystal sections, cubic "432", no sample symmetry: everything by 5.
        {7, 0, 2, 0, u"0 90 5 0 90 5 0 360 5"_s},
        // Orthorhombic sample symmetry halves the 37 azimuth steps to 19.5, taken as 20.
        {7, 3, 2, 0, u"0 90 5 0 90 5 0 95 5"_s},
        {1, 3, 2, 0, u"0 360 5 0 180 5 0 95 5"_s},
        // Sample sections swap the rows about Z of crystal and sample.
        {7, 0, 2, 1, u"0 360 5 0 90 5 0 90 5"_s},
        {7, 0, 0, 0, u"0 90 5 0 90 5 0 360 5"_s},  // Roe/Matthies as Bunge
        // Oblique conventions: the defaults of a new workbench for cubic crystals.
        {7, 0, 1, 0, u"0 360 5 0 90 5 0 45 2.5"_s},
        {11, 3, 4, 1, u"0 180 5 0 90 5 0 60 2.5"_s},
        {6, 1, 1, 0, u"0 180 5 0 90 5 0 90 2.5"_s},
        {7, 0, 6, 0, u"0 360 5 0 90 5 5 130 2.5"_s},  // axis/angle: fixed counts
    };
    // One form serves every case: each case loads a new file, so the ranges are derived for its
    // crystal code.
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ranges.toStdString());
        changeToCrystal(c.crystal);
        // Setting the sample list alone derives nothing, since activated is not emitted; the Euler
        // pick below derives with it.
        list(u"ComboSample"_s)->setCurrentIndex(c.sample);  // taken when the ranges are derived
        choose(u"ComboEuler"_s, c.euler);
        // Only other types are picked, since choosing a convention already selects its first type.
        if (c.type != 0) choose(u"ComboSectionType"_s, c.type);
        EXPECT_EQ(sectionTexts(), c.ranges);
        EXPECT_TRUE(fake.boxes.isEmpty());
        // The record keeps the convention one-based: list position 2 is stored as 3.
        EXPECT_EQ(record().EulerConvention, c.euler + 1);
    }
}

TEST_F(MutaWorkbench, ConventionOffersItsSectionTypesWithTheFirstChosen) {
    load();
    choose(u"ComboEuler"_s, 2);
    choose(u"ComboSectionType"_s, 1);
    // The new convention refills the section-type list and selects its first entry, although the
    // sample type was picked before.
    choose(u"ComboEuler"_s, 3);  // Kocks
    EXPECT_EQ(list(u"ComboSectionType"_s)->currentIndex(), 0);
    EXPECT_EQ(list(u"ComboSectionType"_s)->currentText(), u"phi-THETA (crystal)"_s);
    EXPECT_EQ(list(u"ComboSectionType"_s)->itemText(1), u"PSI-THETA (sample)"_s);
}

TEST_F(MutaWorkbench, SampleSymmetriesBeyondTheTablesDeriveNothingAndSaySo) {
    load();
    choose(u"ComboEuler"_s, 2);
    const QString bunge = sectionTexts();
    for (int position : {2, 4}) {  // "2-fold in X (Horizontal)" 12, "Axial around Z (Normal)" 14
        SCOPED_TRACE(position);
        list(u"ComboSample"_s)->setCurrentIndex(position);
        // Picking the section type derives the ranges with the sample symmetry set above.
        choose(u"ComboSectionType"_s, 1);
        ASSERT_EQ(boxTitles(), QStringList{u"MUTAUpdateSections"_s});
        EXPECT_EQ(fake.boxes[0].text, u"Subscript out of range"_s);
        EXPECT_EQ(sectionTexts(), bunge);  // the boxes keep their values
        // Cleared each round, so that the next position's check sees a single box.
        forgetBoxes();
    }
}

TEST_F(MutaWorkbench, OpeningAgainKeepsFileSampleSymmetryAndConventionOnly) {
    // This file saves a continuing run, a 45 degree rotation about Y, convention 3, section type
    // 2, other ranges and free values 1 to 9; the checks below show the form takes back only the
    // file, the sample symmetry and the convention.
    work.write(u"MUTA.CFG"_s, cfg("7 3 3", "1\n2 45\n3\n2\n1\n0 90 5\n0 90 5\n0 90 5\n1 2 3\n4 5 6\n7 8 9\n"));
    load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), work.file(u"DEMO1.YOa"_s));
    EXPECT_EQ(list(u"ComboSample"_s)->currentText(), u"Orthorhombic, 222"_s);
    EXPECT_EQ(list(u"ComboEuler"_s)->currentIndex(), 2);
    EXPECT_EQ(list(u"ComboSectionType"_s)->currentIndex(), 0);  // not the saved sample sections
    EXPECT_EQ(sectionTexts(), u"0 90 5 0 90 5 0 95 5"_s);     // derived, not the saved ranges
    // The rotation and the free grid start at zero whatever the file saved.
    for (const QString& name : {u"TextAngle1"_s, u"TextAngle2"_s}) EXPECT_EQ(control(name)->text(), u"0"_s);
    for (int n = 0; n < 9; ++n) EXPECT_EQ(control(kit::arrayName(u"TextFree"_s, n))->text(), u"0"_s);
    EXPECT_EQ(record().SectionFlag, 0);  // a new form does not continue an earlier run

    click(u"CommandCancel"_s);
    // Cancel closes the first form; the same file with sample code 12 follows.
    work.write(u"MUTA.CFG"_s, cfg("7 3 12", "0\n0 0\n3\n1\n0\n0 90 5\n0 90 5\n0 90 5\n0 0 0\n0 0 0\n0 0 0\n"));
    load();
    EXPECT_EQ(list(u"ComboSample"_s)->currentText(), u"Orthorhombic, 222"_s);  // 12 is shown as 222
}

TEST_F(MutaWorkbench, ReadingWarnsOnceForTheFirstValueOutOfRangeAndKeepsTheValues) {
    const struct {
        QByteArray lines;  // 9 to 14
        QString warning;
    } cases[] = {
        {"5\n1\n0\n0 90 5\n0 90 5\n0 90 5\n", u"Euler Convention is out of Range"_s},
        {"3\n2\n0\n0 90 5\n0 90 5\n0 90 5\n", u"SectionType is out of Range =  2"_s},
        {"3\n1\n0\n-5 90 5\n0 90 5\n0 400 5\n", u"Sections Minimum is out of Range = -5"_s},
        {"3\n1\n0\n0 90 5\n0 90 5\n0 400 5\n", u"Azimuth Maximum is out of Range =  400"_s},
        {"3\n1\n0\n0 90 5\n0 95 5\n0 90 5\n", u"Polar Angle Maximum is out of Range =  95"_s},
    };
    // In the third case both -5 and 400 are out of range, but only the minimum, checked first, is
    // named.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        work.write(u"MUTA.CFG"_s, cfg("7 3 1", "0\n0 0\n" + c.lines + "0 0 0\n0 0 0\n0 0 0\n"));
        mutaModule().Load();
        // A warning does not fail the load: ErrorFlag stays 0.
        EXPECT_EQ(shell().ErrorFlag, 0);
        ASSERT_EQ(boxTitles(), QStringList{u"MUTAReadCFG"_s});
        EXPECT_EQ(fake.boxes[0].text, c.warning);
        ASSERT_NE(mutaModule().loadedForm(), nullptr);  // the form opens all the same
        click(u"CommandCancel"_s);
        forgetBoxes();
    }
}

TEST_F(MutaWorkbench, EachStepLocksTheOthersUntilClear) {
    loadActive();
    QLineEdit* aboutZ = control(u"TextAngle1"_s);
    QLineEdit* aboutY = control(u"TextAngle2"_s);
    QComboBox* sample = list(u"ComboSample"_s);
    auto* changeFile = control<QPushButton>(u"CommandChangeFile"_s);
    // Values set without focus give the coming lock something to clear.
    sample->setCurrentIndex(3);
    aboutY->setText(u"15"_s);

    aboutZ->setFocus(Qt::TabFocusReason);
    // Typing the Z angle locks every other step: the Y angle is zeroed and disabled, the sample
    // list is reset to position 0 and disabled, and Change File is disabled.
    QTest::keyClicks(aboutZ, u"30"_s);
    EXPECT_EQ(aboutY->text(), u"0"_s);
    EXPECT_FALSE(aboutY->isEnabled());
    EXPECT_EQ(sample->currentIndex(), 0);
    EXPECT_FALSE(sample->isEnabled());
    EXPECT_FALSE(changeFile->isEnabled());
    EXPECT_TRUE(aboutZ->isEnabled());

    // Clear zeroes the rotation and unlocks all the steps.
    click(u"CommandClear"_s);
    EXPECT_EQ(aboutZ->text(), u"0"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{aboutZ, aboutY, sample, changeFile}) EXPECT_TRUE(w->isEnabled());

    aboutZ->setText(u"30"_s);  // as a run leaves it (see the runs below)
    // Entering the sample list takes back a rotation left in the Z box and locks both angles and
    // Change File.
    sample->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(aboutZ->text(), u"0"_s);
    EXPECT_FALSE(aboutZ->isEnabled());
    EXPECT_FALSE(aboutY->isEnabled());
    EXPECT_FALSE(changeFile->isEnabled());
    EXPECT_TRUE(sample->isEnabled());

    click(u"CommandClear"_s);
    // Entering the Y-angle box locks the Z angle and the sample list, and shows no message.
    aboutY->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(aboutZ->isEnabled());
    EXPECT_FALSE(sample->isEnabled());
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(MutaWorkbench, LeavingARangeBoxNamesAnyRangeOutsideAFullCircle) {
    loadActive();
    control(u"TextSections_0"_s)->setFocus(Qt::TabFocusReason);
    // Moving between boxes that hold valid values shows nothing.
    control(u"TextSections_1"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(fake.boxes.isEmpty());

    control(u"TextSections_7"_s)->setText(u"400"_s);  // not the box being left
    // Leaving box 1 checks all nine ranges, so box 7's value is named although box 1 was the box
    // left.
    control(u"TextSections_0"_s)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(boxTitles(), QStringList{u"QUINDOL"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Section Angle is out of Range"_s);
    EXPECT_EQ(control(u"TextSections_7"_s)->text(), u"400"_s);  // kept for Save to refuse
}

TEST_F(MutaWorkbench, SaveRefusesRangesOutsideTheirLimitsAtTheirBoxAndStartsNothing) {
    const struct {
        int box;
        QString typed;
        QString message;
    } cases[] = {
        {0, u"-1"_s, u"Sections Minimum is out of Range = -1"_s},
        {1, u"361"_s, u"Sections Maximum is out of Range =  361"_s},
        {2, u"95"_s, u"Sections Interval is out of Range =  95"_s},  // a locked box: no focus
        {4, u"91"_s, u"Polar Angle Maximum is out of Range =  91"_s},
        {6, u"-2.5"_s, u"Azimuth Minimum is out of Range = -2.5"_s},
        {7, u"365"_s, u"Azimuth Maximum is out of Range =  365"_s},
        {8, u"100"_s, u"Azimuth Interval is out of Range =  100"_s},
    };
    // Installed once for all cases with no outputs: each refusal comes before any run, as the
    // absent MUTA.CFG and Temp.BAT show.
    ASSERT_TRUE(installSucceedingProgram({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        kit::WorkbenchForm& f = loadActive();
        QLineEdit* box = control(kit::arrayName(u"TextSections"_s, c.box));
        box->setText(c.typed);
        // Moving focus to Run first runs the edited box's own leave check now; forgetBoxes then
        // drops its box, leaving only Save's message.
        control<QPushButton>(u"CommandRun"_s)->setFocus();
        forgetBoxes();
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
        EXPECT_EQ(fake.boxes[0].text, c.message);
        // Save puts the focus back on the refused box unless that box is disabled, like box 2.
        if (box->isEnabled()) EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_FALSE(QFileInfo::exists(work.file(u"MUTA.CFG"_s)));
        EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
        // Unloaded, so that the next case loads a new form with the default ranges.
        f.unload();
    }
}

TEST_F(MutaWorkbench, BothAnglesSetRotatesAboutY) {
    load();
    // Both set without focus, so no lock clears either angle.
    control(u"TextAngle1"_s)->setText(u"30"_s);
    control(u"TextAngle2"_s)->setText(u"-12.5"_s);
    ASSERT_TRUE(installSucceedingProgram(u"MUTA.XSE"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    const QList<QByteArray> lines = work.read(u"MUTA.CFG"_s).split('\n');
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[7], "2 -12.5");
}

TEST_F(MutaWorkbench, RunsReportWhatTheProgramLeftAndTheSecondContinuesTheFirst) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    const QString base = work.file(u"user/SAMPLE."_s);
    loadActive();
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control(u"TextTitle"_s)->setText(u"Rotated"_s);
    QLineEdit* aboutZ = control(u"TextAngle1"_s);
    aboutZ->setFocus(Qt::TabFocusReason);
    aboutZ->setText(u"30"_s);
    control(u"TextFree_3"_s)->setText(u"90"_s);  // the sections' maximum on the free grid
    control(u"TextFree_6"_s)->setText(u"5"_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"MUTA.YSE MUTA.XSE MUTA.ABC MUTA.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"MUTA.CFG"_s), "0 200\n\"" + u"Rotated"_s.leftJustified(75).toLatin1() + "\"\n" +
                                            data.toUtf8() +
                                            "\n7 3 1\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n"
                                            "0\n1 30\n2\n1\n1\n0 360 5\n0 90 5\n0 45 2.5\n0 90 5\n0 0 0\n0 0 0\n");
    EXPECT_EQ(work.read(u"MUTA.INP"_s), fileBytes(data));
    // The run starts MUTA2, named in Temp.BAT.
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "MUTA2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"MUTARun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"YSE has binary ODF\n - "_s + base +
                                      u"XSE has ASCII ODF\n - MUTA.ABC has arbitrary grid sections\n"
                                      u" - MUTA.LST has error messages\n"_s);
    for (const QString extension : {u"YSE"_s, u"XSE"_s, u"ABC"_s})
        EXPECT_EQ(fileBytes(base + extension), work.read(u"MUTA."_s + extension)) << extension.toStdString();
    // The listing is copied into the current folder only, never beside the data file.
    EXPECT_EQ(work.read(u"current/MUTA.LST"_s), work.read(u"MUTA.LST"_s));
    EXPECT_FALSE(QFileInfo::exists(base + u"LST"_s));
    // After a successful run the label names the next step, every step is unlocked, and the Z
    // angle keeps its 30.
    EXPECT_EQ(control<QLabel>(u"LabelMUTAItemp"_s)->text(),
              u"Proceed with Rotation/Sample symmetry. No need to reload file"_s);
    for (const QString& name : {u"TextAngle1"_s, u"TextAngle2"_s}) EXPECT_TRUE(control(name)->isEnabled());
    EXPECT_TRUE(list(u"ComboSample"_s)->isEnabled());
    EXPECT_EQ(aboutZ->text(), u"30"_s);

    // The next step: the sample symmetry, which takes back the rotation left in its box.
    list(u"ComboSample"_s)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(aboutZ->text(), u"0"_s);
    EXPECT_FALSE(aboutZ->isEnabled());
    EXPECT_FALSE(control(u"TextAngle2"_s)->isEnabled());
    list(u"ComboSample"_s)->setCurrentIndex(3);
    control(u"TextFree_3"_s)->setText(u"0"_s);
    // Without MUTA.YSE, and without its old copy, the report and copies can show that only what
    // this run left is named.
    QFile::remove(work.file(u"MUTA.YSE"_s));
    QFile::remove(base + u"YSE"_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"MUTA.XSE MUTA.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    const QList<QByteArray> lines = work.read(u"MUTA.CFG"_s).split('\n');
    // 18 parts: 17 lines and the empty part after the final newline.
    ASSERT_EQ(lines.size(), 18);
    // The sample code 3 comes from list position 3.
    EXPECT_EQ(lines[3], "7 3 3");
    EXPECT_EQ(lines[6], "1");  // continues from the first run's result
    // The rotation taken back in the sample step is written as "0 0".
    EXPECT_EQ(lines[7], "0 0");
    EXPECT_EQ(lines[10], "0");
    ASSERT_EQ(boxTitles(), QStringList{u"MUTARun"_s});
    EXPECT_TRUE(fake.boxes[0].text.endsWith(u"Output files: \n - "_s + base +
                                            u"XSE has ASCII ODF\n - MUTA.LST has error messages\n"_s));
    // No YSE was left this time, so none is named or copied.
    EXPECT_FALSE(QFileInfo::exists(base + u"YSE"_s));
}

TEST_F(MutaWorkbench, FailedRunUnlocksTheStepsAndDoesNotCountAsConverted) {
    loadActive();
    control(u"TextAngle2"_s)->setFocus(Qt::TabFocusReason);
    control(u"TextAngle2"_s)->setText(u"10"_s);
    // ZERO2 installed under MUTA2's name makes the run fail with ErrorFlag -1.
    ASSERT_TRUE(installProgramAs(u"ZERO2"_s, u"MUTA2"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(boxTitles().last(), u"MUTARun"_s);
    EXPECT_TRUE(control(u"TextAngle1"_s)->isEnabled());
    EXPECT_TRUE(list(u"ComboSample"_s)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"CommandChangeFile"_s)->isEnabled());  // stays as it was
    // A failed run sets no next-step label.
    EXPECT_TRUE(control<QLabel>(u"LabelMUTAItemp"_s)->text().isEmpty());

    ASSERT_TRUE(installSucceedingProgram(u"MUTA.XSE"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(work.read(u"MUTA.CFG"_s).split('\n')[6], "0");
}

}  // namespace
}  // namespace quindol::testing
