// The FOBE workbench through its form: the defaults, a degree out of its range that only warns,
// the settings file read back, and a run that writes its files, reports the coefficients and
// the listing and copies them.
#include "harmonic/fobe/ModuleFOBE.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using FobeWorkbench = DeclaredWorkbenchTest<fobeModule>;

TEST_F(FobeWorkbench, DefaultsShowTheDemonstrationOdfAndDegreeTwelve) {
    load();
    EXPECT_EQ(control(u"TextLmax"_s)->text(), u"12"_s);
    EXPECT_EQ(control(u"TextInfo1"_s)->text(), u"3"_s);
    EXPECT_EQ(control(u"TextInfo2"_s)->text(), u"7"_s);
    EXPECT_EQ(record().Title.trimmed(), u"Cu sheet, 90% cold rolled (demo) - ODF"_s);  // the file's own
}

TEST_F(FobeWorkbench, DegreeOutOfRangeWarnsAndStillRunsWithIt) {
    const struct {
        QString typed;
        bool warns;
    } cases[] = {{u"50"_s, true}, {u"0"_s, true}, {u"47"_s, false}, {u"1"_s, false}};
    ASSERT_TRUE(installSucceedingProgram({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        load();
        control(u"TextLmax"_s)->setText(c.typed);
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, 0);
        if (c.warns) {
            ASSERT_EQ(boxTitles(), (QStringList{u"FOBERunCFG"_s, u"FOBERun"_s}));
            EXPECT_EQ(fake.boxes[0].text, u"L max is out of Range"_s);
        } else {
            EXPECT_EQ(boxTitles(), QStringList{u"FOBERun"_s});
        }
        EXPECT_TRUE(work.read(u"FOBE.CFG"_s).endsWith("\n" + c.typed.toLatin1() + "\n"));
        EXPECT_EQ(work.read(u"Temp.BAT"_s), "FOBE2\n");
        click(u"CommandCancel"_s);
    }
}

TEST_F(FobeWorkbench, SettingsFileGivesFileAndDegreeWithTheHeaderFromTheFile) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    work.write(u"FOBE.CFG"_s, "0 200\n\"Saved\"\n" + data.toUtf8() + "\n1 1\n2 2 2 60 60 60\n1 0 1 0\n30\n");
    load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), data);
    EXPECT_EQ(control(u"TextLmax"_s)->text(), u"30"_s);
    EXPECT_EQ(control(u"TextInfo2"_s)->text(), u"7"_s);  // the header's, not line 4's
    EXPECT_EQ(control(u"TextInfo3"_s)->text(), u"9.262177"_s);
}

TEST_F(FobeWorkbench, RunWritesItsFilesReportsCoefficientsAndListingAndCopiesThem) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    const QString base = work.file(u"user/SAMPLE."_s);
    load();
    fake.chooseFile(data);
    click(u"CommandChangeFile"_s);
    control(u"TextTitle"_s)->setText(u"Coefficients"_s);
    control(u"TextLmax"_s)->setText(u"22"_s);
    forgetBoxes();
    ASSERT_TRUE(installSucceedingProgram(u"FOBE.HOD FOBE.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"FOBE.CFG"_s), headerLines(u"Coefficients"_s, data) + "22\n");
    EXPECT_EQ(work.read(u"FOBE.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "FOBE2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"FOBERun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"HOD has coefficients\n - FOBE.LST has error messages\n"_s);
    EXPECT_EQ(fileBytes(base + u"HOD"_s), work.read(u"FOBE.HOD"_s));
    EXPECT_EQ(work.read(u"current/FOBE.LST"_s), work.read(u"FOBE.LST"_s));
    EXPECT_FALSE(QFileInfo::exists(base + u"LST"_s));
}

}  // namespace
}  // namespace quindol::testing
