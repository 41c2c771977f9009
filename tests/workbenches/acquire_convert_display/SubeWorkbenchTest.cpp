// The SUBE workbench through its form: 20 plots open with 15 checked, the contour dialog in
// SUBE's look, levels and cutoffs typed there reaching SUBE.CFG and SUBE2.CFG, and a new
// opening that keeps the cutoffs but starts again from the logarithmic levels.
#include "acquire_convert_display/sube/ModuleSUBE.h"
#include "workbenches/acquire_convert_display/PlotFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using SubeWorkbench = PlotWorkbenchTest<subeModule>;

// plotFile writes a data file holding 20 plots; refreshing the module from it must check only the
// first 15, and the selected-count box must read 15.
TEST_F(SubeWorkbench, TwentyPlotsOpenWithTheFirstFifteenChecked) {
    const QString data = plotFile(u"twenty.XPa"_s, 20);
    load();
    subeModule().refresh(data);
    EXPECT_EQ(control(u"TextSelectedPoleFigures"_s)->text(), u"15"_s);
    // j < 15 gives each index its expected state, so indices 0 to 14 must be checked and 15 to 19
    // not; streaming j names the plot that fails.
    for (int j = 0; j < 20; ++j) EXPECT_EQ(plot(j)->isChecked(), j < 15) << j;
}

TEST_F(SubeWorkbench, TypedLevelsAndCutoffsReachTheFilesAndOnlyCutoffsSurviveReopening) {
    const QString data = userPlotFile();
    work.write(u"SUBE2.CFG"_s, "0 200\n\"Saved\"\n" + data.toUtf8() +
                                   "\n0 900\n3\n0\n3\n'  111  ' 1\n'  200  ' 1\n'  220  ' 1\n2\n100\n200\n300 0 0\n200\n");
    work.write(u"SUBE.PS"_s, "old");
    work.write(u"OLD.PS"_s, "old");
    load();
    // This is not the 2 levels listed in the SUBE2.CFG written above.
    EXPECT_EQ(record().NumContours, 14);  // the form opens with the logarithmic levels
    // Toggles the second plot: in the expected lines its entry '  200  ' goes from flag 1 to 0.
    plot(1)->click();
    control(u"TextTitle"_s)->setText(u"Saved"_s);  // the file read again gave its own

    click(u"Command1"_s);
    kit::WorkbenchForm* dialog = contourDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"Modify Contour Levels"_s);
    EXPECT_EQ(dialog->control<QLabel>(u"Label4"_s)->text(), u"Minima symbols below:"_s);
    EXPECT_TRUE(dialog->control<QLineEdit>(u"TextCutoff2"_s)->isVisibleTo(dialog));
    // All 20 level boxes are emptied first so that only 150 and 450 count; the expected lines then
    // give the count 2 followed by these two levels.
    for (int j = 0; j < 20; ++j) dialog->control<QLineEdit>(u"Textlevel_"_s + QString::number(j))->clear();
    dialog->control<QLineEdit>(u"Textlevel_0"_s)->setText(u"150"_s);
    dialog->control<QLineEdit>(u"Textlevel_1"_s)->setText(u"450"_s);
    dialog->control<QLineEdit>(u"TextCutoff1"_s)->setText(u"120"_s);
    dialog->control<QLineEdit>(u"TextCutoff2"_s)->setText(u"700"_s);
    dialog->control<QPushButton>(u"CommandOK"_s)->click();

    // The installed program leaves a new SUBE.PS in place of the old one written before loading.
    ASSERT_TRUE(installSucceedingProgram(u"SUBE.PS"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(boxTitles(), QStringList{});
    const QByteArray rest = "\n20 373\n3\n0\n3\n'  111  ' 1\n'  200  ' 0\n'  220  ' 1\n2\n150\n450\n120 700 0\n200\n";
    // The title is quoted and padded to 75 columns.
    const QByteArray title = "0 200\n\"" + QByteArray("Saved").leftJustified(75) + "\"\n";
    // The two files differ only in their third line: SUBE.CFG names the copied input SUBE.INP, and
    // SUBE2.CFG names the user's data path.
    EXPECT_EQ(work.read(u"SUBE.CFG"_s).toStdString(), QByteArray(title + "SUBE.INP" + rest).toStdString());
    EXPECT_EQ(work.read(u"SUBE2.CFG"_s).toStdString(), QByteArray(title + data.toUtf8() + rest).toStdString());
    EXPECT_EQ(work.read(u"SUBE.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "SUBE\n");
    // OLD.PS, written before loading, must be gone after the run.
    EXPECT_FALSE(QFile::exists(work.file(u"OLD.PS"_s)));
    // The program's SUBE.PS is copied next to the user's data as user/SAMPLE.PS.
    EXPECT_EQ(fileBytes(work.file(u"user/SAMPLE.PS"_s)), work.read(u"SUBE.PS"_s));

    click(u"CommandCancel"_s);
    load();
    // Reopening starts again from the 14 logarithmic levels, so the typed 450 is not the second
    // level, while PlotSetting1 and PlotSetting2 keep the typed cutoffs 120 and 700.
    EXPECT_EQ(record().NumContours, 14);
    EXPECT_EQ(record().ContourLevel[1], 50);
    EXPECT_EQ(record().PlotSetting1, 120);
    EXPECT_EQ(record().PlotSetting2, 700);
}

TEST_F(SubeWorkbench, MaximumAndMinimumSayTheirUnit) {
    load();
    auto* unit = control<QLabel>(u"LabelValueUnit"_s);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), u"(1/100 m.r.d.)"_s);
    // Sharing a parent with the minimum box places the unit label in the same container as that
    // field.
    EXPECT_EQ(unit->parentWidget(), control(u"TextPlotMinimum"_s)->parentWidget());
}

TEST_F(SubeWorkbench, NoPlotSelectedRefusesTheRun) {
    load();
    // Clicking each of the first three plots unchecks it, which this test takes to leave no plot
    // selected.
    for (int j = 0; j < 3; ++j) plot(j)->click();
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"SUBERun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Error : you must specify at least one pole figure to plot"_s);
    // The refusal comes before SUBE.CFG is written.
    EXPECT_FALSE(QFile::exists(work.file(u"SUBE.CFG"_s)));
}

}  // namespace
}  // namespace quindol::testing
