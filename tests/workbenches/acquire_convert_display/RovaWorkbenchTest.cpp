// The ROVA workbench through its form: the output boxes as line 7 of ROVA.CFG, the report that
// names only the outputs asked for, and the symmetry warnings of ReadCFG.
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using RovaWorkbench = DeclaredWorkbenchTest<rovaModule>;

TEST_F(RovaWorkbench, UncheckedOutputLeavesLineSevenAndTheReport) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    const QString base = work.file(u"user/SAMPLE."_s);
    work.write(u"ROVA.CFG"_s, "0 200\n\"Saved\"\n" + data.toUtf8() + "\n1 1\n2 2 2 60 60 60\n1 0 1 0\n1 1 0\n");
    load();
    EXPECT_TRUE(control<QCheckBox>(u"CheckXOD"_s)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(u"CheckList"_s)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(u"CheckMAUD"_s)->isChecked());
    EXPECT_EQ(control(u"TextInfo2"_s)->text(), u"7"_s);  // the header's codes, not line 4's
    // The title box shows its text from the start.
    EXPECT_EQ(control(u"TextTitle"_s)->cursorPosition(), 0);

    control<QCheckBox>(u"CheckList"_s)->click();
    control<QCheckBox>(u"CheckMAUD"_s)->click();
    ASSERT_TRUE(installSucceedingProgram(u"ROVA.XOD ROVA.STD ROVA.ODF ROVA.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // The title written is the data file's own header title, not the saved "Saved".
    EXPECT_EQ(work.read(u"ROVA.CFG"_s),
              headerLines(u"Cu sheet, 90% cold rolled (demo) - ODF"_s, data) + "1 0 1\n");
    EXPECT_EQ(work.read(u"ROVA.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "ROVA2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"ROVARun"_s});
    // The report names only the checked outputs and the listing; STD, left by the program, is not
    // named but is still copied below.
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"XOD has ODF in Ashcombe format\n - "_s + base +
                                      u"ODF has MAUD File\n - ROVA.LST has error messages\n"_s);
    for (const QString extension : {u"XOD"_s, u"STD"_s, u"ODF"_s})
        EXPECT_EQ(fileBytes(base + extension), work.read(u"ROVA."_s + extension)) << extension.toStdString();
    EXPECT_EQ(work.read(u"current/ROVA.LST"_s), work.read(u"ROVA.LST"_s));
}

TEST_F(RovaWorkbench, NoOutputCheckedReportsOnlyTheListing) {
    load();
    control<QCheckBox>(u"CheckXOD"_s)->click();  // the only one checked by default
    ASSERT_TRUE(installSucceedingProgram(u"ROVA.LST"_s));
    click(u"CommandRun"_s);
    ASSERT_EQ(boxTitles(), QStringList{u"ROVARun"_s});
    EXPECT_TRUE(fake.boxes[0].text.endsWith(u"Output files: \n - ROVA.LST has error messages\n"_s));
    EXPECT_TRUE(work.read(u"ROVA.CFG"_s).endsWith("\n0 0 0\n"));
}

TEST_F(RovaWorkbench, SymmetryCodesOutOfRangeAreWarnedOnceAndKept) {
    const struct {
        qint32 crystal, sample;
        QString warning;
    } cases[] = {
        {12, 5, u"Crystal Symmetry is out of Range =  12"_s},
        {7, 5, u"Sample Symmetry is out of Range"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        QByteArray bytes = fileBytes(QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.YOa"));
        // Writes the crystal and sample codes as 32-bit little-endian values at bytes 150 and 154;
        // the record check shows the crystal code comes from 150.
        qToLittleEndian(c.crystal, bytes.data() + 150);
        qToLittleEndian(c.sample, bytes.data() + 154);
        work.write(u"odd.YOD"_s, bytes);
        work.write(u"ROVA.CFG"_s, "0 200\n\"Saved\"\n" + work.file(u"odd.YOD"_s).toUtf8() +
                                      "\n1 1\n2 2 2 60 60 60\n1 0 1 0\n1 0 0\n");
        rovaModule().Load();
        // A warning does not fail the load, and the out-of-range code stays in the record.
        EXPECT_EQ(shell().ErrorFlag, 0);
        ASSERT_EQ(boxTitles(), QStringList{u"ROVAReadCFG"_s});
        // The first case's sample code 5 is not warned: only the crystal code is named.
        EXPECT_EQ(fake.boxes[0].text, c.warning);
        EXPECT_EQ(record().CrystalSymmetry, c.crystal);
        click(u"CommandCancel"_s);
        forgetBoxes();
    }
}

}  // namespace
}  // namespace quindol::testing
