// The UVRA workbench through its form: the sample-symmetry codes and their round trip through
// UVRA.CFG, the Euler convention that drives the section types (the stored type is never
// shown), the header values that come from UVRA.CFG rather than from the ODF, the checks of
// reading and of saving, the strict conversion of the angles, and a run by the contract.
#include "process/uvra/ModuleUVRA.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Fixture for the UVRA form; every test loads the form through the fixture and drives it by
// control names.
class UvraWorkbench : public DeclaredWorkbenchTest<uvraModule> {
protected:
    QComboBox* list(const QString& name) const { return control<QComboBox>(name); }

    // UVRA.CFG naming the demonstration file: line 4 and lines 7 to 10 as given.
    void writeCfg(const QByteArray& symmetries, const QByteArray& conventionAndAngles) {
        work.write(u"UVRA.CFG"_s, "0 200\n\"Saved\"\n" + work.file(u"DEMO1.YOa"_s).toUtf8() + "\n" + symmetries +
                                      "\n0 0 0 0 0 0\n9.262177 0.20000556 2.9743278 0\n" + conventionAndAngles);
    }

    // The lines of the UVRA.CFG the last run wrote.
    QList<QByteArray> cfgLines() const { return work.read(u"UVRA.CFG"_s).split('\n'); }

    // Old boxes are cleared first, so success means ErrorFlag 0 and exactly one UVRARun box from
    // this run alone.
    void runAndExpectSuccess() {
        forgetBoxes();
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(boxTitles(), QStringList{u"UVRARun"_s});
    }
};

TEST_F(UvraWorkbench, DefaultsReadTheDemonstrationHeaderAndFillTheLists) {
    load();
    EXPECT_EQ(record().Title, u"Default for UVRA"_s);
    // TextInfo1 and TextInfo2 show the demonstration file's header values 3 and 7.
    EXPECT_EQ(control(u"TextInfo1"_s)->text(), u"3"_s);  // sample symmetry of DEMO1.YOa
    EXPECT_EQ(control(u"TextInfo2"_s)->text(), u"7"_s);
    EXPECT_EQ(list(u"ComboSample"_s)->count(), 5);
    EXPECT_EQ(list(u"ComboSample"_s)->currentText(), u"No symmetry imposed"_s);
    EXPECT_EQ(list(u"ComboEuler"_s)->count(), 7);
    EXPECT_EQ(list(u"ComboEuler"_s)->itemText(0), u"Roe/Matthies (alpha,beta,gamma)"_s);
    // The list position is the convention minus one, so convention 2 shows as index 1.
    EXPECT_EQ(list(u"ComboEuler"_s)->currentIndex(), 1);  // convention 2
    EXPECT_EQ(list(u"ComboSectionType"_s)->count(), 2);
    // Only two section types are listed, and the one shown is the first, whatever type the
    // defaults hold.
    EXPECT_EQ(list(u"ComboSectionType"_s)->currentText(), u"kappa-beta (crystal)"_s);  // not type 2
    const QStringList boxes = {u"TextAlpha0"_s, u"TextBeta0"_s, u"TextGamma0"_s,
                               u"TextAlphaR"_s, u"TextBetaR"_s, u"TextGammaR"_s};
    const QStringList texts = {u"59"_s, u"37"_s, u"63.5"_s, u"59"_s, u"57"_s, u"63.5"_s};
    // Streaming n adds the box index to any failure message.
    for (int n = 0; n < boxes.size(); ++n) EXPECT_EQ(control(boxes[n])->text(), texts[n]) << n;

    // Changing the Euler convention refills the section type list and selects its first entry.
    list(u"ComboEuler"_s)->setCurrentIndex(2);  // Bunge: its two section types, the first chosen
    EXPECT_EQ(list(u"ComboSectionType"_s)->itemText(0), u"phi2-PHI (crystal)"_s);
    EXPECT_EQ(list(u"ComboSectionType"_s)->itemText(1), u"phi1-PHI (sample)"_s);
    EXPECT_EQ(list(u"ComboSectionType"_s)->currentIndex(), 0);
}

TEST_F(UvraWorkbench, EachSampleSymmetryIsWrittenAsItsCodeAndSelectedAgainOnReopening) {
    ASSERT_TRUE(installSucceedingProgram({}));
    const struct {
        QString entry;
        QByteArray line4;
    } cases[] = {
        {u"2-fold in X (Horizontal)"_s, "7 3 12"}, {u"No symmetry imposed"_s, "7 3 1"},
        {u"2-fold in Z (Normal)"_s, "7 3 2"},      {u"Orthorhombic, 222"_s, "7 3 3"},
        {u"Axial around Z (Normal)"_s, "7 3 14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        load();
        // findText selects the entry by its text, so the test does not rely on the list order.
        list(u"ComboSample"_s)->setCurrentIndex(list(u"ComboSample"_s)->findText(c.entry));
        runAndExpectSuccess();
        EXPECT_EQ(cfgLines().value(3), c.line4);
        click(u"CommandCancel"_s);

        // Reopening reads the UVRA.CFG the run just wrote, so the entry shown again with no box
        // proves the code survives the round trip.
        load();
        EXPECT_EQ(list(u"ComboSample"_s)->currentText(), c.entry);
        EXPECT_TRUE(fake.boxes.isEmpty());
        click(u"CommandCancel"_s);
    }
}

TEST_F(UvraWorkbench, ConventionsOutsideOneToFourRefuseTheRunAndStartNothing) {
    ASSERT_TRUE(installSucceedingProgram({}));
    const struct {
        int convention;  // list position
        bool runs;
    } cases[] = {{4, false}, {5, false}, {6, false}, {0, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.convention);
        load();
        list(u"ComboEuler"_s)->setCurrentIndex(c.convention);
        click(u"CommandRun"_s);
        if (c.runs) {
            EXPECT_EQ(shell().ErrorFlag, 0);
            EXPECT_EQ(cfgLines().value(6), QByteArray::number(c.convention + 1));
        } else {
            EXPECT_EQ(shell().ErrorFlag, -1);
            ASSERT_EQ(boxTitles(), QStringList{u"UVRASave"_s});
            EXPECT_EQ(fake.boxes[0].text, u"Euler Convention is out of Range"_s);
            EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
            // A refused save beeps once, clears the busy state and writes neither Temp.BAT nor
            // UVRA.CFG.
            EXPECT_EQ(fake.beeps, 1);
            EXPECT_FALSE(fake.busy);
            EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
            EXPECT_FALSE(QFileInfo::exists(work.file(u"UVRA.CFG"_s)));
        }
        click(u"CommandCancel"_s);
        // Deleting both files between cases keeps the next refused case's checks that they are
        // absent meaningful.
        QFile::remove(work.file(u"Temp.BAT"_s));
        QFile::remove(work.file(u"UVRA.CFG"_s));
    }
}

TEST_F(UvraWorkbench, ReopeningShowsTheFirstSectionTypeAndKeepsTheHeaderOfTheSettingsFile) {
    // The settings name sample code 2, convention 3, section type 2 and the angles 10 20 30 and 10
    // 30 30.
    writeCfg("7 3 2", "3\n2\n10 20 30\n10 30 30\n");
    ASSERT_TRUE(installSucceedingProgram({}));
    load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(record().Title, u"Saved"_s);  // the settings file's title: the ODF is not read
    EXPECT_EQ(list(u"ComboEuler"_s)->currentIndex(), 2);
    EXPECT_EQ(list(u"ComboSectionType"_s)->currentIndex(), 0);  // although the file holds 2
    EXPECT_EQ(list(u"ComboSample"_s)->currentText(), u"2-fold in Z (Normal)"_s);
    EXPECT_EQ(control(u"TextGamma0"_s)->text(), u"30"_s);

    runAndExpectSuccess();
    const QList<QByteArray> lines = cfgLines();
    // The settings file's zero lattice line is written back unchanged because the ODF itself was
    // never read.
    EXPECT_EQ(lines.value(4), "0 0 0 0 0 0");  // no lattice: the ODF's header was never read
    EXPECT_EQ(lines.value(7), "1");

    fake.chooseFile(dataFile(u"user/SAMPLE.YOD"_s));
    click(u"CommandChangeFile"_s);
    // Picking a file reads its header, replacing the title and later the lattice line, while the
    // sample symmetry choice is kept.
    EXPECT_EQ(record().Title, u"Cu sheet, 90% cold rolled (demo) - ODF"_s);
    EXPECT_EQ(list(u"ComboSample"_s)->currentText(), u"2-fold in Z (Normal)"_s);
    runAndExpectSuccess();
    EXPECT_EQ(cfgLines().value(4), "1 1 1 90 90 90");  // now from the picked file
}

TEST_F(UvraWorkbench, ReadingWarnsOnceForTheFirstValueOutOfRangeAndOpensWithTheValues) {
    const struct {
        QByteArray symmetries;
        QByteArray conventionAndType;
        QString warning;  // empty: none
    } cases[] = {
        {"12 5 1", "5\n4\n", u"Crystal Symmetry is out of Range =  12"_s},
        {"7 5 1", "5\n4\n", u"Sample Symmetry is out of Range"_s},
        {"7 3 1", "5\n4\n", u"Euler Convention is out of Range"_s},
        {"7 3 1", "0\n4\n", u"SectionType is out of Range =  4"_s},
        {"7 3 1", "0\n3\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        writeCfg(c.symmetries, c.conventionAndType + "1 2 3\n4 5 6\n");
        uvraModule().Load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty());
        } else {
            ASSERT_EQ(boxTitles(), QStringList{u"UVRAReadCFG"_s});
            EXPECT_EQ(fake.boxes[0].text, c.warning);
        }
        // The form still opens and shows the crystal symmetry as read, 12 included.
        EXPECT_EQ(control(u"TextInfo2"_s)->text(), QString::number(record().CrystalSymmetry));
        click(u"CommandCancel"_s);
        forgetBoxes();
    }
}

TEST_F(UvraWorkbench, ConventionTheListDoesNotHoldKeepsTheFormClosed) {
    // Conventions 8 and -1 have no list position, so setting the list fails with "Invalid property
    // value" and FormUVRA is never shown.
    for (const QByteArray& convention : {QByteArray("8"), QByteArray("-1")}) {
        SCOPED_TRACE(convention.toStdString());
        writeCfg("7 3 1", convention + "\n1\n1 2 3\n4 5 6\n");
        uvraModule().Load();
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_FALSE(fake.boxes.isEmpty());
        EXPECT_EQ(fake.boxes.last().title, u"UVRAUpdate"_s);
        EXPECT_EQ(fake.boxes.last().text, u"Invalid property value"_s);
        EXPECT_FALSE(display.shown.contains(u"FormUVRA"_s));
        forgetBoxes();
    }
}

TEST_F(UvraWorkbench, NoConventionLeavesNoSectionTypeAndSaveRefusesIt) {
    writeCfg("7 3 1", "0\n1\n1 2 3\n4 5 6\n");
    ASSERT_TRUE(installSucceedingProgram({}));
    load();
    // Convention 0 leaves the Euler list unselected and the section type list empty, so saving
    // reports section type 0 and starts nothing.
    EXPECT_EQ(list(u"ComboEuler"_s)->currentIndex(), -1);
    EXPECT_EQ(list(u"ComboSectionType"_s)->count(), 0);
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"UVRASave"_s});
    EXPECT_EQ(fake.boxes[0].text, u"SectionType is out of Range =  0"_s);
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
}

TEST_F(UvraWorkbench, AnAngleThatIsNoNumberFailsTheSaveAndLeavesTheSettingsFileAlone) {
    writeCfg("7 3 1", "2\n1\n1 2 3\n4 5 6\n");
    const QByteArray before = work.read(u"UVRA.CFG"_s);
    ASSERT_TRUE(installSucceedingProgram({}));
    const struct {
        QString box;
        QString typed;
    } cases[] = {{u"TextAlpha0"_s, {}}, {u"TextBetaR"_s, u"12abc"_s}, {u"TextGammaR"_s, u"-"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.box + u' ' + c.typed).toStdString());
        load();
        control(c.box)->setText(c.typed);
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), QStringList{u"UVRASave"_s});
        EXPECT_EQ(fake.boxes[0].text, u"Type mismatch"_s);
        EXPECT_EQ(work.read(u"UVRA.CFG"_s), before);
        EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
        click(u"CommandCancel"_s);
    }
    load();
    control(u"TextAlpha0"_s)->setText(u" 1.5e1 "_s);  // blanks around a number are allowed
    runAndExpectSuccess();
    // " 1.5e1 " converts to 15 and is written as "15" at the start of the first angle line.
    EXPECT_TRUE(work.read(u"UVRA.CFG"_s).endsWith("\n15 2 3\n4 5 6\n")) << work.read(u"UVRA.CFG"_s).toStdString();
}

TEST_F(UvraWorkbench, ACodeTheSampleListDoesNotHoldLeavesItsSelectionAndIsKept) {
    writeCfg("7 3 4", "1\n1\n1 2 3\n4 5 6\n");
    ASSERT_TRUE(installSucceedingProgram({}));
    load();
    // Sample code 4 matches no entry, so nothing is selected, and the run writes the code back as
    // it was read.
    EXPECT_EQ(list(u"ComboSample"_s)->currentIndex(), -1);
    runAndExpectSuccess();
    EXPECT_EQ(cfgLines().value(3), "7 3 4");  // nothing chosen: the code stays as read

    list(u"ComboSample"_s)->setCurrentIndex(1);
    // Setting the record back to code 4 makes the stored code differ from the user's choice, and
    // Change File must keep the choice at index 1.
    record().SectionSampleSymmetry = 4;  // as read, while the user chose another entry
    fake.chooseFile(dataFile(u"user/SAMPLE.YOD"_s));
    click(u"CommandChangeFile"_s);
    EXPECT_EQ(list(u"ComboSample"_s)->currentIndex(), 1);  // Change File keeps the user's choice
}

TEST_F(UvraWorkbench, RunWritesItsFilesReportsBothOdfsAndCopiesEveryOutput) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    const QString base = work.file(u"user/SAMPLE."_s);
    load();
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control(u"TextTitle"_s)->setText(u"Cube component"_s);
    list(u"ComboSample"_s)->setCurrentIndex(2);
    list(u"ComboEuler"_s)->setCurrentIndex(2);
    list(u"ComboSectionType"_s)->setCurrentIndex(1);
    control(u"TextAlpha0"_s)->setText(u"0"_s);
    control(u"TextBeta0"_s)->setText(u"0"_s);
    control(u"TextGamma0"_s)->setText(u"0"_s);
    control(u"TextBetaR"_s)->setText(u"12.5"_s);
    ASSERT_TRUE(installSucceedingProgram(u"UVRA.YZZ UVRA.XZZ UVRA.LST UVRA.STD"_s));
    runAndExpectSuccess();

    // Sample position 2 writes code 12, Euler position 2 writes convention 3 and section position
    // 1 writes type 2; the second angle line keeps the default alpha 59 and gamma 63.5 with the
    // typed beta 12.5.
    EXPECT_EQ(work.read(u"UVRA.CFG"_s), "0 200\n\"" + u"Cube component"_s.leftJustified(75).toLatin1() + "\"\n" +
                                            data.toUtf8() +
                                            "\n7 3 12\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n"
                                            "3\n2\n0 0 0\n59 12.5 63.5\n");
    EXPECT_EQ(work.read(u"UVRA.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "UVRA2\n");
    // The report names the two ODFs beside the data file and the listing by its name in the work
    // folder.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"YZZ has new binary ODF\n - "_s + base +
                                      u"XZZ has new ASCII ODF\n - UVRA.LST has listing and error messages\n"_s);
    EXPECT_EQ(fileBytes(base + u"YZZ"_s), work.read(u"UVRA.YZZ"_s));
    EXPECT_EQ(fileBytes(base + u"XZZ"_s), work.read(u"UVRA.XZZ"_s));
    // The listing and STD outputs are copied to current/ and not beside the data file, while YZZ
    // and XZZ are copied beside it.
    EXPECT_EQ(work.read(u"current/UVRA.LST"_s), work.read(u"UVRA.LST"_s));
    EXPECT_EQ(work.read(u"current/UVRA.STD"_s), work.read(u"UVRA.STD"_s));
    EXPECT_FALSE(QFileInfo::exists(base + u"LST"_s));
    EXPECT_FALSE(QFileInfo::exists(base + u"STD"_s));
}

}  // namespace
}  // namespace quindol::testing
