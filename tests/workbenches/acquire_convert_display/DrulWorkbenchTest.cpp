// The DRUL workbench through its form: the rotation rounded or refused on leaving, the
// coupling of minimum and number of contours, the refused selections, and one run that writes
// DRUL.CFG (naming DRUL.INP) and DRUL2.CFG (naming the data file) and reports nothing.
#include "acquire_convert_display/drul/ModuleDRUL.h"
#include "workbenches/acquire_convert_display/PlotFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class DrulWorkbench : public PlotWorkbenchTest<drulModule> {
public:  // the table of refused runs changes the form through these
    using PlotWorkbenchTest::control;
    using PlotWorkbenchTest::plot;
};

// Checks how the azimuthal rotation box rounds or refuses a value when it loses focus.
TEST_F(DrulWorkbench, RotationIsRoundedOrRefusedOnLeaving) {
    load();
    QLineEdit* rotation = control(u"TextAzimuthalRotation"_s);
    // 123.6 rounds to 124. -400 lies below -360 and is refused, which resets the box to 0. -360
    // sits on the bound and is kept. 360.4 is kept as 360, while 360.6 is refused and shown as 0.
    const struct {
        QString typed, shown;
        bool refused;
    } cases[] = {{u"123.6"_s, u"124"_s, false}, {u"-400"_s, u"0"_s, true}, {u"-360"_s, u"-360"_s, false},
                 {u"360.4"_s, u"360"_s, false}, {u"360.6"_s, u"0"_s, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        rotation->setText(c.typed);
        // The check runs when the box loses focus, not while it is being typed in.
        leave(rotation);
        EXPECT_EQ(rotation->text(), c.shown);
        if (c.refused) {
            ASSERT_EQ(boxTitles(), QStringList{u"QUINDOL"_s});
            EXPECT_EQ(fake.boxes[0].text, u"Enter a value between -360 and  360"_s);
        } else {
            EXPECT_TRUE(fake.boxes.isEmpty());
        }
        // Boxes are dropped after each case so the next case's check sees only its own.
        forgetBoxes();
    }
}

// The plot limits are hundredths of m.r.d., as the files' maxima are; the form says so.
TEST_F(DrulWorkbench, PlotLimitsSayTheirUnit) {
    load();
    for (const auto& [box, unitName] : {std::pair{u"TextPlotMaximum"_s, u"LabelMaximumUnit"_s},
                                        {u"TextPlotMinimum"_s, u"LabelMinimumUnit"_s}}) {
        SCOPED_TRACE(box.toStdString());
        auto* unit = control<QLabel>(unitName);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text(), u"(1/100 m.r.d.)"_s);
        // Sharing a parent keeps each unit label beside its own box.
        EXPECT_EQ(unit->parentWidget(), control(box)->parentWidget());
        EXPECT_TRUE(unit->isVisibleTo(&form()));
    }
}

TEST_F(DrulWorkbench, MinimumAndNumberOfContoursExcludeEachOther) {
    load();
    QLineEdit* minimum = control(u"TextPlotMinimum"_s);
    QLineEdit* contours = control(u"TextNumberofContours"_s);
    // A non-zero number of contours disables the minimum box, and a zero enables it again.
    contours->setText(u"5"_s);
    EXPECT_FALSE(minimum->isEnabled());
    contours->setText(u"0"_s);
    EXPECT_TRUE(minimum->isEnabled());
    contours->setText(u"5"_s);
    // Typing a minimum sets the number of contours back to 0.
    minimum->setText(u"12"_s);
    EXPECT_EQ(contours->text(), u"0"_s);

    // 15 is refused when the box is left. The box goes back to 0 and a QUINDOL box names the
    // range.
    contours->setText(u"15"_s);
    leave(contours);
    EXPECT_EQ(contours->text(), u"0"_s);
    ASSERT_EQ(boxTitles(), QStringList{u"QUINDOL"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Number of Contours is out of Range"_s);
}

TEST_F(DrulWorkbench, RefusedRunsStartNothing) {
    // The file holds 20 pole figures, and reading it selects only 16 of them.
    const QString twenty = plotFile(u"twenty.XPa"_s, 20);
    const struct {
        const char* name;
        std::function<void(DrulWorkbench&)> change;
        QString title, text;
    } cases[] = {
        {"seventeen plots",
         [](DrulWorkbench& t) { t.plot(16)->click(); },
         u"DRULRun"_s, u"Error : you must specify no more than 16 pole figures to plot"_s},
        {"no plot",
         [](DrulWorkbench& t) { for (int j = 0; j < 16; ++j) t.plot(j)->click(); },
         u"DRULRun"_s, u"Error : you must specify at least one pole figure to plot"_s},
        {"minimum at the maximum",
         [](DrulWorkbench& t) {
             // The minimum is typed first because typing a minimum clears the contours. The
             // contours come last so they stay at 4 when the run starts.
             t.control(u"TextPlotMinimum"_s)->setText(u"900"_s);
             t.control(u"TextPlotMaximum"_s)->setText(u"900"_s);
             t.control(u"TextNumberofContours"_s)->setText(u"4"_s);
         },
         u"QUINDOL"_s, u"Plot Minimum is greater than or equal to Plot Maximum"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        drulModule().refresh(twenty);
        EXPECT_EQ(control(u"TextSelectedPoleFigures"_s)->text(), u"16"_s);
        c.change(*this);
        // A program is installed for every case, even though none of them should reach it.
        ASSERT_TRUE(installSucceedingProgram({}));
        click(u"CommandRun"_s);
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(boxTitles(), QStringList{c.title});
        EXPECT_EQ(fake.boxes[0].text, c.text);
        // The refusal comes before any file is written and before Temp.BAT, so nothing runs.
        EXPECT_FALSE(QFile::exists(work.file(u"DRUL.CFG"_s)));
        EXPECT_FALSE(QFile::exists(work.file(u"Temp.BAT"_s)));
        // Closing the form lets the next case load and read the file afresh.
        click(u"CommandClose"_s);
        forgetBoxes();
    }
}

TEST_F(DrulWorkbench, RunWritesBothSettingsFilesAndReportsNothing) {
    const QString data = userPlotFile();
    // The saved DRUL2.CFG names the data file, holds its own limits of 5 and 700, and has none of
    // the three plots selected.
    work.write(u"DRUL2.CFG"_s, "0 200\n\"Saved\"\n" + data.toUtf8() +
                                   "\n5 700\n3\n'  111  ' 0\n'  200  ' 0\n'  220  ' 0\n2\n0\n1\n2\n-45\n1\n0\n0\n5\n1\n");
    load();
    // The data file read again: every plot selected, minimum and maximum its own.
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(plot(j)->isChecked()) << j;
    EXPECT_TRUE(control<QRadioButton>(u"OptionStereographic"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"OptionLinearandSymmetric"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"OptionSquare"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"OptionMisorientation"_s)->isChecked());
    EXPECT_EQ(control(u"TextAzimuthalRotation"_s)->text(), u"-45"_s);
    // Unchecking the second plot and clicking the log scale are the only changes, along with the
    // title.
    plot(1)->click();
    control<QCheckBox>(u"CheckLogScale"_s)->click();
    control(u"TextTitle"_s)->setText(u"Saved"_s);  // the file read again gave its own

    ASSERT_TRUE(installSucceedingProgram(u"DRUL.LST"_s));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // A successful run shows no box at all.
    EXPECT_EQ(boxTitles(), QStringList{});
    const QByteArray head = "0 200\n\"" + QByteArray("Saved").leftJustified(75) + "\"\n";
    // Compared with the saved settings, the limits become the data file's own 20 and 373. The plot
    // flags become 1 0 1 after the second plot is unchecked, and the line after the 2 turns from 0
    // to 1 after the log-scale click.
    const QByteArray rest = "\n20 373\n3\n'  111  ' 1\n'  200  ' 0\n'  220  ' 1\n2\n1\n1\n2\n-45\n1\n0\n0\n5\n1\n";
    // The two files differ only in the line after the title: DRUL.CFG names the copy DRUL.INP, and
    // DRUL2.CFG names the data file.
    EXPECT_EQ(work.read(u"DRUL.CFG"_s).toStdString(), QByteArray(head + "DRUL.INP" + rest).toStdString());
    EXPECT_EQ(work.read(u"DRUL2.CFG"_s).toStdString(), QByteArray(head + data.toUtf8() + rest).toStdString());
    EXPECT_EQ(work.read(u"DRUL.INP"_s), fileBytes(data));
    // Temp.BAT starts DRUL itself, not a second program.
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "DRUL\n");
    // No listing is copied beside the data.
    EXPECT_FALSE(QFile::exists(work.file(u"user/SAMPLE.LST"_s)));
}

}  // namespace
}  // namespace quindol::testing
