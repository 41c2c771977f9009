// The SAVU workbench through its form: the option shown is the one of the file's format value
// whatever SAVU.CFG said, a new file brings its title and count, the record is kept between
// openings, the file's symmetry is warned of, and a run writes its files and reports the
// result that the program writes next to the data file itself.
#include "process/orientations/ModuleOrientation.h"
#include "workbenches/process/OrientationFixture.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class SavuWorkbench : public OrientationWorkbenchTest<savuModule> {
protected:
    void SetUp() override {
        OrientationWorkbenchTest<savuModule>::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO8.CMa"_s));
    }
};

// SAVU.CFG on `data` with misorientation option `option`.
QByteArray cfgOn(const QString& data, int option) {
    return "0 200\n\"Saved\"\n" + data.toUtf8() + "\n7 1\n1 1 1 90 90 90\n2\n" + QByteArray::number(option) + "\n";
}

TEST_F(SavuWorkbench, OpensWithTheOptionOfTheFileFormatValueWhateverItsSettingsSaid) {
    load();  // the demonstration pairs, format value 1
    EXPECT_TRUE(control<QRadioButton>(u"Option2"_s)->isChecked());
    EXPECT_EQ(control(u"TextSTNumber"_s)->text(), u"200"_s);
    EXPECT_EQ(control<QComboBox>(u"ComboCrystalSymmetry"_s)->currentIndex(), 6);
    control<QRadioButton>(u"Option1"_s)->setChecked(true);  // "All correlations"
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(work.read(u"SAVU.CFG"_s).split('\n').value(6), "0");
    click(u"CommandCancel"_s);

    for (int format : {2, 0}) {
        SCOPED_TRACE(format);
        const QString data = orientationFile(u"user/PAIRS.CPX"_s, 30, "7 1", "Pairs", format);
        work.write(u"SAVU.CFG"_s, cfgOn(data, 0));
        load();
        EXPECT_EQ(record().FileType, format);
        EXPECT_TRUE(control<QRadioButton>(u"Option"_s + QString::number(format + 1))->isChecked());
        click(u"CommandCancel"_s);
    }
}

TEST_F(SavuWorkbench, ChoosingAnotherFileShowsItsTitleAndCount) {
    load();
    const QString data = orientationFile(u"user/OTHER.CPT"_s, 25, "7 1", "Other pairs");
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), data);
    EXPECT_EQ(control(u"TextTitle"_s)->text().trimmed(), u"Other pairs"_s);
    EXPECT_EQ(control(u"TextSTNumber"_s)->text(), u"25"_s);
}

TEST_F(SavuWorkbench, KeepsItsRecordBetweenOpenings) {
    load();  // the demonstration pairs in Bunge angles
    click(u"CommandCancel"_s);
    // A file whose convention word names no known convention leaves the one of the last opening.
    QString data = orientationFile(u"user/ODD.CPT"_s, 10);
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    bytes.replace("\nB\n", "\nEuler\n");
    work.write(u"user/ODD.CPT"_s, bytes);
    work.write(u"SAVU.CFG"_s, cfgOn(data, 1));
    load();
    EXPECT_EQ(control<QComboBox>(u"ComboEuler"_s)->currentText(), u"Bunge (phi1, PHI, phi2)"_s);
}

TEST_F(SavuWorkbench, AFileWithoutCrystalSymmetryIsReportedAndStillOpens) {
    const QString data = orientationFile(u"user/NOSYM.CPT"_s, 10, "0 1");
    work.write(u"SAVU.CFG"_s, cfgOn(data, 1));
    savuModule().Load();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(boxTitles(), (QStringList{u"SAVUReadCFG"_s, u"SAVUReadCFG"_s}));
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].text, u"Crystal Symmetry and Lattice Parameters are Missing"_s);
    EXPECT_EQ(fake.boxes[1].text, u"Crystal Symmetry is out of Range"_s);
    EXPECT_NE(savuModule().loadedForm(), nullptr);
}

TEST_F(SavuWorkbench, RunWritesItsFilesAndReportsTheResultNextToTheDataFile) {
    const QString data = orientationFile(u"user/PAIRS.CPT"_s, 40);
    const QString base = work.file(u"user/PAIRS."_s);
    load();
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control(u"TextTitle"_s)->setText(u"Pairs"_s);
    control<QRadioButton>(u"Option3"_s)->setChecked(true);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"SAVU.CPX"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"SAVU.CFG"_s), "0 200\n\"" + QByteArray("Pairs").leftJustified(75) + "\"\n" + data.toUtf8() +
                                            "\n7 1\n1 1 1 90 90 90\n2\n2\n");
    EXPECT_EQ(work.read(u"SAVU.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "SAVU2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"SAVURun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\n - Output file "_s + base +
                                      u"CPX has misorientations\n -  \n"_s);
    EXPECT_FALSE(QFileInfo::exists(base + u"CPX"_s));  // the program's own to write
}

}  // namespace
}  // namespace quindol::testing
