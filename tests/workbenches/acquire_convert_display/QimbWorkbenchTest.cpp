// The QIMB workbench through its form: the mode its CFG names (angles only, or any index),
// the clicks that keep only one kind of input, and a run whose listing's result fills the
// form and resets title and file name.
#include "acquire_convert_display/qimb/ModuleQIMB.h"
#include "core/ShellState.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Each test runs from the "current" folder of the working directory, where the form's copy of the
// listing lands.
class QimbWorkbench : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        QDir().mkpath(work.file(u"current"_s));
        ASSERT_TRUE(QDir::setCurrent(work.file(u"current"_s)));
    }

    // QIMB is loaded through QIMBLoad; each load is expected to succeed and leave a form.
    FormQIMB& load() {
        QIMBLoad();
        EXPECT_EQ(shell().ErrorFlag, 0);
        FormQIMB* form = loadedQimbForm();
        EXPECT_NE(form, nullptr);
        return *form;
    }
    QLineEdit* box(const QString& name) const { return loadedQimbForm()->control<QLineEdit>(name); }
    void type(const QStringList& names, const QStringList& texts) const {
        for (int n = 0; n < names.size(); ++n) box(names.at(n))->setText(texts.at(n));
    }
    QStringList texts(const QStringList& names) const {
        QStringList shown;
        for (const QString& name : names) shown << box(name)->text();
        return shown;
    }
    // Command2 is the run button: it writes QIMB.CFG and Temp.BAT.
    void run() const { loadedQimbForm()->control<QPushButton>(u"Command2"_s)->click(); }

    // QIMB2 stands in: the contract program leaves the listing placed here untouched.
    void programReports(const QByteArray& listing) const {
        // The listing sits in the working directory, where the program would leave it.
        work.write(u"QIMB.LST"_s, listing);
        ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"QIMB2"_s));
    }
};

// The default title, quoted and padded with spaces to 75 characters.
const QByteArray kTitleLine = "\"" + QByteArray("Default Output File").leftJustified(75) + "\"\n";

// Mode 1 writes the three angles, mode 2 the six indices; any non-zero index picks mode 2, even
// with angles given, and "12deg" reads as 12.
TEST_F(QimbWorkbench, AnglesOnlyWriteModeOneAndAnyIndexModeTwo) {
    const struct {
        QStringList angles, indices;
        QByteArray lines;  // the CFG after its title and file name
    } cases[] = {
        {{u"30"_s, u"45.5"_s, u"60"_s}, {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}, "1\n30 45.5 60\n"},
        {{u"30"_s, u"45"_s, u"60"_s}, {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s}, "2\n0 0 0 0 0 1\n"},
        {{u"0"_s, u"0"_s, u"0"_s}, {u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s}, "2\n1 1 0 0 0 1\n"},
        // a box without a number counts as 0
        {{u"x"_s, u"abc"_s, u"12deg"_s}, {u"h"_s, u""_s, u"0"_s, u"-"_s, u"0"_s, u"0"_s}, "1\n0 0 12\n"},
    };
    // One listing serves every case, since the program leaves it unchanged.
    ASSERT_NO_FATAL_FAILURE(programReports("QIMB\n\n\n1\n0 0 0\n"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.toStdString());
        load();
        type(FormQIMB::angleBoxes(), c.angles);
        type(FormQIMB::indexBoxes(), c.indices);
        run();
        EXPECT_EQ(work.read(u"QIMB.CFG"_s), "0 200\n" + kTitleLine + "QIMB.LST\n" + c.lines);
        EXPECT_EQ(work.read(u"Temp.BAT"_s), "QIMB2\n");
        // Unloaded, so that each case starts from a new form.
        loadedQimbForm()->unload();
    }
}

TEST_F(QimbWorkbench, ReportedEulerAnglesFillTheAngleBoxesAndTitleAndFileAreReset) {
    // The result lines are the mode, 1, and the angles 90 45 0 that the form takes back.
    const QByteArray listing = "QIMB listing\n(hkl)[uvw] = (1 1 0)[0 0 1]\n\n1\n90 45 0\n";
    ASSERT_NO_FATAL_FAILURE(programReports(listing));
    load();
    type({u"TextTitle"_s, u"TextDataFile"_s}, {u"Goss"_s, work.file(u"GOSS.IND"_s)});
    type(FormQIMB::indexBoxes(), {u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s});
    run();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());  // no report box
    // Only indices are given, so mode 2 is written.
    EXPECT_TRUE(work.read(u"QIMB.CFG"_s).endsWith("\n2\n1 1 0 0 0 1\n"));
    EXPECT_EQ(texts(FormQIMB::angleBoxes()), (QStringList{u"90"_s, u"45"_s, u"0"_s}));
    // After the run the title and file name return to the defaults: "Default Output File" and
    // QIMB.LST.
    EXPECT_EQ(box(u"TextTitle"_s)->text(), u"Default Output File"_s);
    EXPECT_EQ(box(u"TextDataFile"_s)->text(), u"QIMB.LST"_s);
    EXPECT_EQ(work.read(u"current/QIMB.LST"_s), listing);

    // Indices reported for given angles fill the index boxes.
    work.write(u"QIMB.LST"_s, "QIMB listing\n\n\n2\n1 1 2 -1 -1 1\n");
    run();
    EXPECT_EQ(texts(FormQIMB::indexBoxes()), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"-1"_s, u"-1"_s, u"1"_s}));
}

TEST_F(QimbWorkbench, UnreadableListingIsReportedByReadData) {
    // The listing ends before its mode and result lines.
    ASSERT_NO_FATAL_FAILURE(programReports("QIMB listing\nends early\n"));
    load();
    run();
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(boxTitles(), QStringList{u"QIMBReadData"_s});
}

TEST_F(QimbWorkbench, ClickingOneKindOfBoxZeroesTheOther) {
    load();
    type(FormQIMB::angleBoxes(), {u"10"_s, u"20"_s, u"30"_s});
    type(FormQIMB::indexBoxes(), {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    // Clicking an index box zeroes the three angles and keeps its own value; clicking an angle box
    // zeroes the six indices.
    QTest::mouseClick(box(u"TextH4"_s), Qt::LeftButton);
    EXPECT_EQ(texts(FormQIMB::angleBoxes()), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(box(u"TextH4"_s)->text(), u"4"_s);
    QTest::mouseClick(box(u"Textbeta"_s), Qt::LeftButton);
    EXPECT_EQ(texts(FormQIMB::indexBoxes()), QStringList(6, u"0"_s));
}

}  // namespace
}  // namespace quindol::testing
