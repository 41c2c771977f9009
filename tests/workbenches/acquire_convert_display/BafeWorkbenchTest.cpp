// The BAFE workbench through its form: the plot selection capped at 15, the option pairs, the
// contour-level dialog and its OK, the refused selections, and one run that writes BAFE.CFG
// and BAFE.INP, clears old PostScript plots, reports nothing and copies the plots.
#include "acquire_convert_display/bafe/ModuleBAFE.h"
#include "core/run/RunLog.h"
#include "workbenches/acquire_convert_display/PlotFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Drives the BAFE workbench form through a fixture templated on bafeModule, checking both the
// widgets and the module's record. Each test writes BAFE.CFG or relies on the defaults, calls
// load() to show the form, then clicks options, plot boxes or the contour dialog. It then reads
// back record() fields, the message boxes the fake collects, and the files a run leaves in the
// working directory. The class makes control and plot public so the refused-run table's lambdas
// can change the form. It also adds helpers that build a settings file, reach the dialog's level
// boxes and list the record's contour levels.
class BafeWorkbench : public PlotWorkbenchTest<bafeModule> {
public:  // the table of refused runs changes the form through these
    using PlotWorkbenchTest::control;
    using PlotWorkbenchTest::plot;

    // A BAFE.CFG for `data` with its plots selected by `selected` (1-based plot numbers).
    static QByteArray settings(const QString& data, int plots, const QList<int>& selected, const char* tail,
                               const QByteArray& sectors = "1") {
        // The line after the data path's "0 900" block carries the plot radius ("4"), the one
        // after "3" the plotter port, and `sectors` fills the sector-range line;
        // OutOfRangeSettingsOnlyWarn edits exactly these lines.
        QByteArray bytes = "0 200\n0\n\"Saved\"\n" + data.toUtf8() + "\n0 900\n3\n0\n0\n4\n0\n0\n0\n" + sectors +
                           "\n0\n0\n" + QByteArray::number(plots) + '\n';
        // Every plot line gets the same label '  111  '; the first test sees plot(1) read "200",
        // so the form's labels come from the data file and not from these lines.
        for (int i = 1; i <= plots; ++i) bytes += "'  111  ' " + QByteArray(selected.contains(i) ? "1" : "0") + '\n';
        // The caller's tail supplies the contour count, that many levels, the cutoff line and the
        // last value, e.g. "14\n50\n…\n4525\n300 0\n200\n".
        return bytes + tail;
    }

    QRadioButton* option(const QString& name) const { return control<QRadioButton>(name); }

    // Dialog boxes are named from 0, so level(dialog, 13) shows the record's ContourLevel[14].
    static QLineEdit* level(kit::WorkbenchForm* dialog, int index) {
        return dialog->control<QLineEdit>(u"Textlevel_"_s + QString::number(index));
    }
    QList<int> levels() const {
        QList<int> list;
        // ContourLevel is read from index 1 up to NumContours, so anything stored past the count,
        // such as a zero in slot 20, is left out.
        for (int k = 1; k <= record().NumContours; ++k) list << record().ContourLevel[k];
        return list;
    }
};

TEST_F(BafeWorkbench, TwentyPlotsWithEighteenStoredSelectedShowTheFirstFifteenChecked) {
    const QString data = plotFile(u"twenty.XPa"_s, 20);
    QList<int> stored;
    for (int i = 1; i <= 18; ++i) stored << i;
    work.write(u"BAFE.CFG"_s, settings(data, 20, stored, "14\n50\n71\n100\n141\n200\n283\n400\n566\n800\n1131\n1600\n2263\n3200\n4525\n300 0\n200\n"));
    load();
    EXPECT_EQ(control(u"TextNumberofPoleFigures"_s)->text(), u"20"_s);
    for (int j = 0; j < 20; ++j) {
        EXPECT_TRUE(plot(j)->isEnabled()) << j;
        // Eighteen stored selections are cut to the first 15 both on screen and in the 1-based
        // PlotSelected array.
        EXPECT_EQ(plot(j)->isChecked(), j < 15) << j;
        EXPECT_EQ(record().PlotSelected[j + 1], j < 15 ? 1 : 0) << j;
    }
    // Only 20 plot boxes are enabled because the data file has 20 plots.
    EXPECT_FALSE(plot(20)->isEnabled());
    EXPECT_EQ(plot(0)->text(), u"111"_s);
    EXPECT_EQ(plot(1)->text(), u"200"_s);
    EXPECT_EQ(control(u"TextNumberofselectedPlots"_s)->text(), u"15"_s);
    // The cap applies when loading; a click can still raise the count to 16.
    plot(15)->click();
    EXPECT_EQ(control(u"TextNumberofselectedPlots"_s)->text(), u"16"_s);
    plot(0)->click();
    EXPECT_EQ(control(u"TextNumberofselectedPlots"_s)->text(), u"15"_s);
}

TEST_F(BafeWorkbench, UpToSixteenPoleFiguresForcesRadiusTwo) {
    load();  // the defaults: up to 16, radius 2 (the demonstration file's full circle)
    // A radius of 7 in the record makes the later reset to 2 visible, since 2 is also the default.
    record().PlotRadius = 7;
    option(u"OptionSinglePoleFigure"_s)->click();
    QLineEdit* radius = control(u"TextPlotRadius"_s);
    EXPECT_TRUE(radius->isEnabled());
    radius->setText(u"7"_s);
    option(u"OptionSixteenPoleFigures"_s)->click();
    EXPECT_EQ(radius->text(), u"2"_s);
    EXPECT_FALSE(radius->isEnabled());

    // Stored with up to 16 and a radius of 7: shown as 2.
    record().PlotOptionB = 0;
    // Update redraws from the record, so the forced radius holds even when the record still stores
    // 7.
    bafeModule().Update();
    EXPECT_EQ(radius->text(), u"2"_s);
    option(u"OptionCubicSector"_s)->click();
    // The cubic sector option disables the sector-range combo.
    EXPECT_FALSE(control<QComboBox>(u"ComboSectorRange"_s)->isEnabled());
}

// The files keep hundredths of m.r.d. and so do the boxes; the form says so beside them, and
// the contour dialog over its levels.
TEST_F(BafeWorkbench, MaximumMinimumAndContourLevelsSayTheirUnit) {
    load();
    QLineEdit* maximum = control(u"TextPlotMaximum"_s);
    EXPECT_EQ(maximum->text(), u"373"_s);  // DEMO1.XPa's maximum, in hundredths
    auto* unit = control<QLabel>(u"LabelValueUnit"_s);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), u"(1/100 m.r.d.)"_s);
    // A shared parent keeps the unit label beside the maximum box instead of elsewhere on the
    // form.
    EXPECT_EQ(unit->parentWidget(), maximum->parentWidget());
    EXPECT_TRUE(unit->isVisibleTo(&form()));

    click(u"Command1"_s);
    kit::WorkbenchForm* dialog = contourDialog();
    ASSERT_NE(dialog, nullptr);
    auto* levelsUnit = dialog->control<QLabel>(u"LabelLevelUnit"_s);
    ASSERT_NE(levelsUnit, nullptr);
    EXPECT_EQ(levelsUnit->text(), u"Levels and cutoffs in hundredths of m.r.d. (100 = 1 m.r.d.)"_s);
    EXPECT_TRUE(levelsUnit->isVisibleTo(dialog));
    dialog->control<QPushButton>(u"CommandCancel"_s)->click();
}

TEST_F(BafeWorkbench, ContourDialogOkKeepsLogarithmicLevelsAndDropsLinearZero) {
    load();
    const QList<int> logarithmic{50, 71, 100, 141, 200, 283, 400, 566, 800, 1131, 1600, 2263, 3200, 4525};
    EXPECT_EQ(levels(), logarithmic);
    click(u"Command1"_s);
    kit::WorkbenchForm* dialog = contourDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"Contour System -- Other Option"_s);
    // The second cutoff box is hidden for the non-cubic option.
    EXPECT_FALSE(dialog->control<QLineEdit>(u"TextCutoff2"_s)->isVisibleTo(dialog));
    EXPECT_EQ(level(dialog, 13)->text(), u"4525"_s);
    // The 14 levels fill boxes 0 to 13, and the first unused box shows 0.
    EXPECT_EQ(level(dialog, 14)->text(), u"0"_s);
    dialog->control<QPushButton>(u"CommandOK"_s)->click();
    EXPECT_EQ(contourDialog(), nullptr);
    EXPECT_EQ(levels(), logarithmic);

    // Switching to linear with the cubic sector changes the dialog's title and labels, and box 0
    // then shows a zero level.
    option(u"OptionLinear"_s)->click();
    option(u"OptionCubicSector"_s)->click();
    click(u"Command1"_s);
    dialog = contourDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"Contour System -- Cubic Option"_s);
    EXPECT_EQ(dialog->control<QLabel>(u"Label5"_s)->text(), u"Medium contour lines above:"_s);
    EXPECT_EQ(dialog->control<QLineEdit>(u"TextCutoff1"_s)->text(), u"300"_s);
    EXPECT_EQ(level(dialog, 0)->text(), u"0"_s);
    dialog->control<QPushButton>(u"CommandOK"_s)->click();
    QList<int> linear;
    // OK drops that zero, leaving 19 levels: 20, 40, … 380.
    for (int k = 1; k <= 19; ++k) linear << 20 * k;
    EXPECT_EQ(levels(), linear);
    EXPECT_EQ(record().ContourLevel[20], 0);

    // Typed levels keep their order, blanks and non-positive ones dropped; Reinitialize fills
    // the linear defaults; Cancel changes nothing.
    click(u"Command1"_s);
    dialog = contourDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->control<QPushButton>(u"CommandReinitialize"_s)->click();
    // Reinitialize puts 400 in box 19, so all 20 boxes hold linear defaults before they are
    // cleared.
    EXPECT_EQ(level(dialog, 19)->text(), u"400"_s);
    for (int j = 0; j < 20; ++j) level(dialog, j)->clear();
    level(dialog, 0)->setText(u"0"_s);
    level(dialog, 1)->setText(u"300"_s);
    level(dialog, 3)->setText(u"100"_s);
    dialog->control<QLineEdit>(u"TextCutoff1"_s)->setText(u"250"_s);
    dialog->control<QPushButton>(u"CommandOK"_s)->click();
    // Box 0's "0" is dropped, blank box 2 is skipped, and 300 stays ahead of 100 because levels
    // are not sorted.
    EXPECT_EQ(levels(), (QList<int>{300, 100}));
    // The first cutoff box is stored in PlotSetting1.
    EXPECT_EQ(record().PlotSetting1, 250);
    click(u"Command1"_s);
    dialog = contourDialog();
    ASSERT_NE(dialog, nullptr);
    level(dialog, 0)->setText(u"999"_s);
    dialog->control<QPushButton>(u"CommandCancel"_s)->click();
    // Cancel discards the typed 999 and leaves the record as the last OK set it.
    EXPECT_EQ(levels(), (QList<int>{300, 100}));
}

TEST_F(BafeWorkbench, RefusedSelectionsAndRadiusStopTheRun) {
    const struct {
        const char* name;
        std::function<void(BafeWorkbench&)> change;
        QStringList titles;
        QString firstText;
    } cases[] = {
        {"none", [](BafeWorkbench& t) { for (int j = 0; j < 3; ++j) t.plot(j)->click(); },
         {u"BAFERun"_s}, u"Error : you must specify at least one pole figure to plot"_s},
        {"two for a single plot",
         [](BafeWorkbench& t) { t.option(u"OptionSinglePoleFigure"_s)->click(); t.plot(2)->click(); },
         {u"BAFERun"_s}, u"Error : More than 1 pole figures selected for single plot"_s},
        {"radius and none",
         [](BafeWorkbench& t) {
             // For a single plot a radius of 16 is refused with a QUINDOL box, which comes after
             // the BAFERun selection error.
             t.option(u"OptionSinglePoleFigure"_s)->click();
             t.control(u"TextPlotRadius"_s)->setText(u"16"_s);
             // Clicking plots 0 to 2 unchecks the three the defaults select, leaving none.
             for (int j = 0; j < 3; ++j) t.plot(j)->click();
         },
         {u"BAFERun"_s, u"QUINDOL"_s}, u"Error : you must specify at least one pole figure to plot"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing BAFE.CFG makes each case start from the defaults and lets the check below show
        // that a refused run writes no file.
        QFile::remove(work.file(u"BAFE.CFG"_s));
        load();
        c.change(*this);
        // With a program installed that would succeed, the refusal can only come from the form's
        // checks.
        ASSERT_TRUE(installSucceedingProgram(u"BAFE.EPS"_s));
        click(u"CommandRun"_s);
        // A refused run leaves ErrorFlag at -1, where a finished run leaves 0.
        EXPECT_EQ(shell().ErrorFlag, -1);
        EXPECT_EQ(boxTitles(), c.titles);
        EXPECT_EQ(fake.boxes.value(0).text, c.firstText);
        EXPECT_FALSE(QFile::exists(work.file(u"BAFE.CFG"_s)));
        EXPECT_FALSE(QFile::exists(work.file(u"Temp.BAT"_s)));
        click(u"CommandCancel"_s);
        // Forgetting the boxes keeps one case's messages out of the next case's titles.
        forgetBoxes();
    }
}

TEST_F(BafeWorkbench, RunWritesTheFilesClearsOldPlotsAndCopiesThePlotsSilently) {
    const QString data = userPlotFile();
    work.write(u"BAFE.CFG"_s, settings(data, 3, {1, 3}, "14\n50\n71\n100\n141\n200\n283\n400\n566\n800\n1131\n1600\n2263\n3200\n4525\n300 0\n200\n", "6"));
    work.write(u"BAFE.EPS"_s, "old");
    work.write(u"OTHER.EPS"_s, "old");
    work.write(u"KEEP.PS"_s, "kept: no BAFE.PS");
    load();
    // The stored sector value "6" shows as 60 in the combo.
    EXPECT_EQ(control<QComboBox>(u"ComboSectorRange"_s)->currentText(), u"60"_s);
    EXPECT_EQ(control<QComboBox>(u"ComboPlotter"_s)->currentText(), u"File / Monitor"_s);
    control<QComboBox>(u"ComboOutputDevice"_s)->setCurrentIndex(4);
    // Output device 4 leaves the plotter combo with a single entry.
    EXPECT_EQ(control<QComboBox>(u"ComboPlotter"_s)->count(), 1);
    option(u"OptionStereographic"_s)->click();
    plot(1)->click();  // the file read again selects every plot
    control(u"TextTitle"_s)->setText(u"Saved"_s);  // the file read again gave its own

    ASSERT_TRUE(installSucceedingProgram(u"BAFE.EPS"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // A run that succeeds raises no message box.
    EXPECT_EQ(boxTitles(), QStringList{});
    // The title is padded to 75 characters inside its quotes, the plot labels now come from the
    // data file (111, 200, 220), and the radius, projection and sector lines follow the form.
    QByteArray expected = "0 200\n0\n\"" + QByteArray("Saved").leftJustified(75) + "\"\n" + data.toUtf8() +
                          "\n20 373\n4\n0\n0\n2\n0\n0\n1\n6\n0\n0\n3\n'  111  ' 1\n'  200  ' 0\n'  220  ' 1\n14\n";
    for (const char* level : {"50", "71", "100", "141", "200", "283", "400", "566", "800", "1131", "1600", "2263", "3200", "4525"})
        expected += QByteArray(level) + '\n';
    expected += "300 0\n200\n";
    EXPECT_EQ(work.read(u"BAFE.CFG"_s).toStdString(), QByteArray(expected).toStdString());
    // BAFE.INP is a byte-for-byte copy of the data file.
    EXPECT_EQ(work.read(u"BAFE.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "BAFE2\n");
    // An .EPS file the run did not make is deleted beforehand, while the .PS file stays because no
    // BAFE.PS is produced.
    EXPECT_FALSE(QFile::exists(work.file(u"OTHER.EPS"_s)));
    EXPECT_TRUE(QFile::exists(work.file(u"KEEP.PS"_s)));
    // The plot is copied as user/SAMPLE.EPS, and no .PS copy is made.
    EXPECT_EQ(fileBytes(work.file(u"user/SAMPLE.EPS"_s)), work.read(u"BAFE.EPS"_s));
    EXPECT_FALSE(QFile::exists(work.file(u"user/SAMPLE.PS"_s)));
    // The program's own lines name BAFE.EPS; the run log names the copy after them.
    const QString copied = u"Copied BAFE.EPS to "_s + work.file(u"user/SAMPLE.EPS"_s);
    ASSERT_FALSE(runLog().session().isEmpty());
    // The copy note is the session's last entry, after the program's own lines.
    EXPECT_EQ(runLog().session().last().note.trimmed(), copied);
    EXPECT_TRUE(QString::fromUtf8(work.read(u"RUN.LOG"_s)).trimmed().endsWith(copied));
}

TEST_F(BafeWorkbench, OutOfRangeSettingsOnlyWarn) {
    const QString data = work.file(u"DEMO1.XPa"_s);
    const char* levels = "14\n50\n71\n100\n141\n200\n283\n400\n566\n800\n1131\n1600\n2263\n3200\n4525\n300 0\n200\n";
    const struct {
        QByteArray from, to;
        QString title, text;
    } cases[] = {
        {"\n0\n0\n4\n", "\n0\n0\n13\n", u"BAFEReadCFG"_s, u"Plot Radius is out of Range =  13"_s},
        {"\n0\n0\n1\n0\n0\n3\n", "\n0\n0\n7\n0\n0\n3\n", u"QUINDOL"_s, u"Sector Range is out of Range"_s},
        {"\n3\n0\n", "\n3\n7\n", u"BAFEReadCFG"_s, u"Plotter Port is out of Range"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QByteArray bytes = settings(data, 3, {1, 2, 3}, levels);
        // Searching from ".XPa" keeps the match out of the header, so the first hit after the data
        // path is the line being changed.
        const qsizetype at = bytes.indexOf(c.from, bytes.indexOf(".XPa"));
        ASSERT_GE(at, 0);
        bytes.replace(at, c.from.size(), c.to);
        work.write(u"BAFE.CFG"_s, bytes);
        // Load is called directly so only the reading of BAFE.CFG is checked, and a value out of
        // range gives a warning rather than a refusal.
        bafeModule().Load();
        ASSERT_FALSE(boxTitles().isEmpty());
        EXPECT_EQ(boxTitles().first(), c.title);
        EXPECT_EQ(fake.boxes.first().text, c.text);
        // A form that was loaded is unloaded so the next case reads its file afresh.
        if (auto* form = bafeModule().loadedForm()) form->unload();
        forgetBoxes();
    }
}

}  // namespace
}  // namespace quindol::testing
