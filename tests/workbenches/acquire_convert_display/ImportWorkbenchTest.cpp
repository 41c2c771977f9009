// The import workbench through its form: what it finds in the demonstration map, a newly
// chosen map of two phases with its phase list, threshold and output, the configuration the
// run writes, and a run of the staged program on it.
#include "acquire_convert_display/import/ModuleIMPO.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class ImportWorkbench : public DeclaredWorkbenchTest<impoModule> {
protected:
    // Checks for a fatal failure in the base setup before going on. Every test then starts with
    // DEMO9.ang installed in the work directory.
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO9.ang"_s));
    }
    // A user's copy of one of the import's hand-written files.
    QString userFile(const QString& fixture, const QString& relativePath) const {
        // Copies a fixture from the source tree to relativePath in the work directory, creating
        // its folders first. QFile::copy does not overwrite an existing file, so each target path
        // should be new within a test.
        const QString path = work.file(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(QStringLiteral(QUINDOL_SOURCE_DIR "/tests/native/import/fixtures/") + fixture, path);
        return path;
    }
    // Returns the texts of all combo entries in order, or an empty list when the combo has none.
    QStringList phaseItems() const {
        QStringList items;
        QComboBox* combo = control<QComboBox>(u"ComboPhase"_s);
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }
};

TEST_F(ImportWorkbench, DefaultsShowTheDemonstrationMapAndItsPhase) {
    load();
    EXPECT_EQ(control<QLabel>(u"LabelLayout"_s)->text(), u"EBSD map, .ang layout, 1 phase(s)"_s);
    EXPECT_EQ(phaseItems(), QStringList{u"1  Aluminium (demo)  (symmetry 43)"_s});
    EXPECT_EQ(control<QComboBox>(u"ComboPhase"_s)->currentIndex(), 0);
    // The output name is the data file's name with its extension replaced by .cpt.
    EXPECT_EQ(control(u"TextOutputFile"_s)->text(), work.file(u"DEMO9.cpt"_s));
    EXPECT_EQ(control(u"TextThreshold"_s)->text(), u"0"_s);
    EXPECT_FALSE(control<QCheckBox>(u"CheckWeight"_s)->isChecked());
    EXPECT_TRUE(control<QComboBox>(u"ComboPhase"_s)->isEnabled());
    EXPECT_EQ(control<QLabel>(u"LabelQuality"_s)->text(), u"Threshold: least confidence index; weights: confidence index"_s);
}

TEST_F(ImportWorkbench, ChosenMapListsItsPhasesAndTheRunWritesTheConfiguration) {
    // The space in "CU MAP" checks that a path with spaces reaches the configuration unchanged.
    const QString map = userFile(u"two_phases.ctf"_s, u"user/CU MAP.ctf"_s);
    load();
    fake.chooseFile(map);
    click(u"CommandChangeFile"_s);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), map);
    EXPECT_EQ(control<QLabel>(u"LabelLayout"_s)->text(), u"EBSD map, .ctf layout, 2 phase(s)"_s);
    // The first phase has a non-ASCII name, which must reach the combo intact.
    EXPECT_EQ(phaseItems(), (QStringList{u"1  Kupfer \u03a9  (Laue group 11)"_s, u"2  Titanium  (Laue group 9)"_s}));
    // The output name follows the newly chosen map rather than the demonstration one.
    EXPECT_EQ(control(u"TextOutputFile"_s)->text(), work.file(u"user/CU MAP.cpt"_s));
    // The quality label changes with the layout: a .ctf map uses MAD and band contrast, where the
    // .ang demo used confidence index.
    EXPECT_EQ(control<QLabel>(u"LabelQuality"_s)->text(), u"Threshold: largest MAD; weights: band contrast"_s);

    // Index 1 is the second phase. The configuration writes its number 2, then threshold 1.5, then
    // 1 for the checked weight box, giving "2 1.5 1".
    control<QComboBox>(u"ComboPhase"_s)->setCurrentIndex(1);
    control(u"TextThreshold"_s)->setText(u"1.5"_s);
    control<QCheckBox>(u"CheckWeight"_s)->setChecked(true);
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // The title line here is 75 spaces inside quotes rather than a padded default title.
    EXPECT_EQ(work.read(u"IMPO.CFG"_s), "0 200\n\"" + QByteArray(75, ' ') + "\"\n" + map.toUtf8() + "\n"
                                            + work.file(u"user/CU MAP.cpt"_s).toUtf8() + "\n2 1.5 1\n");
    EXPECT_FALSE(QFileInfo::exists(work.file(u"IMPO.INP"_s)));  // the map is read where it is
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "IMPO2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"IMPORun"_s});
    // Comparing as std::string makes a mismatch print both texts in full.
    EXPECT_EQ(fake.boxes[0].text.toStdString(),
              (u"Calculations on "_s + map + u" were successful!\n\n - Output file "_s + work.file(u"user/CU MAP.cpt"_s)
               + u" has orientations\n - IMPO.LST has the import's listing\n"_s)
                  .toStdString());
}

TEST_F(ImportWorkbench, PoleFigureFileHasNoPhaseOrThresholdAndAnXpeOutput) {
    const QString scans = userFile(u"two_reflections.xrdml"_s, u"user/cu.xrdml"_s);
    load();
    fake.chooseFile(scans);
    click(u"CommandChangeFile"_s);
    EXPECT_EQ(control<QLabel>(u"LabelLayout"_s)->text(), u"pole figures, XRDML export, 2 measurement(s)"_s);
    EXPECT_TRUE(phaseItems().isEmpty());
    // A pole-figure file has no phases or threshold, so these boxes and the weight box are
    // disabled.
    for (const QString& name : {u"ComboPhase"_s, u"TextThreshold"_s})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(control<QCheckBox>(u"CheckWeight"_s)->isEnabled());
    // For pole figures the output extension is .xpe instead of .cpt.
    EXPECT_EQ(control(u"TextOutputFile"_s)->text(), work.file(u"user/cu.xpe"_s));
}

TEST_F(ImportWorkbench, BinaryFileIsRefusedWithItsReasonAndTheFormainKeepsItsFile) {
    const QString binary = work.file(u"picture.ang"_s);
    QFile file(binary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length 16 is passed explicitly, so the embedded zero bytes are written instead of ending
    // the literal early.
    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    file.close();
    load();
    const QString before = control(u"TextDataFile"_s)->text();
    fake.chooseFile(binary);
    click(u"CommandChangeFile"_s);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_TRUE(fake.boxes[0].text.contains(u"is a binary file, not a text export"_s)) << fake.boxes[0].text.toStdString();
    // The refused file does not replace the data file chosen before.
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), before);
}

TEST_F(ImportWorkbench, EmptyOutputNameStopsTheRun) {
    load();
    control(u"TextOutputFile"_s)->setText(QString());
    click(u"CommandRun"_s);
    // An ErrorFlag of -1 marks a run stopped before its program was called.
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_FALSE(fake.boxes.isEmpty());
    EXPECT_EQ(fake.boxes[0].title, u"MiscMessage"_s);
    EXPECT_EQ(fake.boxes[0].text, u"Enter the name of the output file"_s);
}

// The staged program itself on the demonstration map, in the run log's usual road.
TEST_F(ImportWorkbench, StagedProgramImportsTheDemonstrationMap) {
    // Uses the real staged program when it exists and skips the test otherwise.
    const QString staged = QStringLiteral(QUINDOL_STAGE_DIR "/IMPO2");
    if (!QFileInfo::exists(staged)) GTEST_SKIP() << "IMPO2 is not staged in " << QUINDOL_STAGE_DIR;
    ASSERT_TRUE(QFile::copy(staged, work.file(u"IMPO2"_s)));
    load();
    // With threshold 0.5, the listing must report one record not indexed, one below the threshold
    // and ten written.
    control(u"TextThreshold"_s)->setText(u"0.5"_s);
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0) << boxTitles().join(u", "_s).toStdString();
    const QByteArray listing = work.read(u"IMPO.LST"_s);
    EXPECT_TRUE(listing.contains("not indexed      : 1 (skipped)")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("below threshold  : 1 (skipped)")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("written          : 10")) << listing.toStdString();
    const QByteArray result = work.read(u"DEMO9.cpt"_s);
    // The result starts with the workbench's default title padded with spaces.
    EXPECT_TRUE(result.startsWith("Default for IMPO   ")) << result.left(80).toStdString();
}

}  // namespace
}  // namespace quindol::testing
