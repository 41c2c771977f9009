// The NURI and VOKE workbenches driven through their forms: the defaults on the demonstration
// coefficients, the settings file read back, the table's cell checks, and Save's handling of
// the table and of a degree out of range. Every test runs for both members.
#include "CoefficientFiguresFixture.h"

#include "app/HelpContext.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using CoefficientFiguresWorkbench = CoefficientFiguresTest;

TEST_P(CoefficientFiguresWorkbench, FirstLoadShowsTheDemonstrationCoefficientsAndTheThreeAxes) {
    module().Load();
    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(boxTitles(), QStringList{coded("Default")});

    kit::WorkbenchForm& f = form();
    EXPECT_EQ(f.objectName(), coded("").prepend(u"Form"_s));
    EXPECT_EQ(f.windowTitle(), table().formCaption);
    EXPECT_EQ(helpContext(f), 40);
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), work.file(u"DEMO1.HCa"_s));
    EXPECT_TRUE(control(u"TextDataFile"_s)->isReadOnly());
    EXPECT_EQ(control(u"TextTitle"_s)->text().trimmed(), demoTitle());  // the refresh read the file's title
    QStringList shown;
    for (const char* name : {"TextInfo1", "TextInfo2", "TextInfo3", "TextInfo4", "TextLold", "TextLmax", "TextA",
                             "TextGamma"})
        shown << control(QString::fromLatin1(name))->text();
    EXPECT_EQ(shown, (QStringList{u"1"_s, u"7"_s, u"7"_s, u"3.414"_s, u"22"_s, u"22"_s, u"1"_s, u"90"_s}));
    for (const char* name : {"TextInfo3", "TextLold", "TextA", "TextGamma"})
        EXPECT_TRUE(control(QString::fromLatin1(name))->isReadOnly()) << name;
    EXPECT_EQ((QStringList{row(1), row(2), row(3), row(4)}),
              (QStringList{u"1 0 0 0 1 100"_s, u"0 1 0 0 1 100"_s, u"0 0 1 0 1 100"_s, u"0 0 0 0 1 100"_s}));
}

TEST_P(CoefficientFiguresWorkbench, FormShowsItsFramesTableAndButtons) {
    kit::WorkbenchForm& f = load();
    const auto caption = [&](const char* name) {
        auto* group = f.findChild<QGroupBox*>(QString::fromLatin1(name));
        return group ? group->title() : u"<missing>"_s;
    };
    EXPECT_EQ(caption("Frame4"), u"Input File Selection"_s);
    EXPECT_EQ(caption("FrameInfo"), u"Information on Coefficient File "_s);
    EXPECT_EQ(caption("Frame6"), u"Lattice Parameters (check only)"_s);
    EXPECT_EQ(caption("FrameHKL"), u"HKL Calculations"_s);
    EXPECT_EQ(control<QLabel>(u"Label3"_s)->text(), u"File (.H*)"_s);
    EXPECT_EQ(control<QLabel>(u"Info3"_s)->text(), u"Gauss Width"_s);
    EXPECT_EQ(control<QLabel>(u"LabelLmax"_s)->text(), u"L max"_s);
    EXPECT_EQ(control<QLabel>(u"LabelHKL"_s)->text(), table().gridNote);

    EXPECT_EQ(grid()->rowCount(), MaxPoleFigures);
    QStringList headers;
    for (int col = 1; col <= 6; ++col) headers << gridText(grid(), 0, col);
    EXPECT_EQ(headers, (QStringList{u"H"_s, u"K"_s, u"L"_s, u"Red."_s, u"Ovlp."_s, isNURI() ? u"Wgt.%"_s : u"Wgt%"_s}));
    EXPECT_EQ(gridText(grid(), 42, 0), u"42"_s);
    const int share = (gridWidthTwips(grid()) - 325) / 7;
    for (int col = 0; col <= 6; ++col) EXPECT_NEAR(gridColWidthTwips(grid(), col), share, 15) << col;

    EXPECT_EQ(control<QPushButton>(u"Command1"_s)->text(), u"ClearAll"_s);
    EXPECT_TRUE(control<QPushButton>(u"CommandRun"_s)->isDefault());
    EXPECT_EQ(control<QPushButton>(u"CommandCancel"_s)->text(), u"Close"_s);
    click(u"CommandHelp"_s);
    EXPECT_EQ(fake.helpContexts, QList<int>{table().helpButtonContext});
    // To look at the form: QUINDOL_SCREENSHOTS=<dir> under xvfb-run with QT_QPA_PLATFORM=xcb.
    if (const QString shots = qEnvironmentVariable("QUINDOL_SCREENSHOTS"); !shots.isEmpty()) {
        EXPECT_TRUE(f.grab().save(QDir(shots).filePath(f.objectName() + u".png"_s)));
    }
    click(u"Command1"_s);
    EXPECT_EQ(row(1), u"0 0 0 0 0 0"_s);
}

// The settings file of the member: NURI takes the title and opens the demonstration
// coefficients whatever line 3 names; VOKE opens the file line 3 names. The refresh then shows
// the opened file's header; the table holds the rows of the file, weights in percent.
TEST_P(CoefficientFiguresWorkbench, SettingsFileGivesTheRowsAndTheMembersDataFile) {
    const QString data = coefficientFile(u"user/SAMPLE.HCC"_s);
    work.write(settingsFile(), headerLines(u"Saved"_s, data) + degreeLine(12, 2) + "1 1 1 0 1 1\n2 0 0 1 3 0.5\n");
    load();

    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), isNURI() ? work.file(u"DEMO1.HCa"_s) : data);
    EXPECT_EQ((QStringList{row(1), row(2), row(3)}),
              (QStringList{u"1 1 1 0 1 100"_s, u"2 0 0 1 3 50"_s, u"0 0 0 0 1 100"_s}));
    EXPECT_EQ(record().NumPoleFigures, 2);
    EXPECT_EQ(control(u"TextLmax"_s)->text(), u"22"_s);  // the file's highest degree again
}

TEST_P(CoefficientFiguresWorkbench, RowCountsOutOfRangeWarnOrFallBackToTheDefaults) {
    const struct {
        QByteArray rows;  // line 7's count and the rows
        int count;
        const char* boxes;  // titles shown by Load, "|"-separated
        const char* text;   // the first box's text
    } cases[] = {
        {"", 0, "ReadCFG", "Warning : Number of Pole Figures is Out of Range"},
        {"", -3, "ReadCFG", "Warning : Number of Pole Figures is Out of Range"},
        {"1 0 0 0 1 1\n", 43, "ReadCFG|Default", "Subscript out of range"},  // more than the table holds
        {"1 0 0 0 1 1\n", 2, "ReadCFG|Default", nullptr},                    // fewer rows than counted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        if (auto* open = module().loadedForm()) open->unload();
        work.write(settingsFile(), headerLines(u"Saved"_s, work.file(u"DEMO1.HCa"_s)) + degreeLine(22, c.count) + c.rows);
        forgetBoxes();
        display.shown.clear();
        module().Load();

        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(display.shown, QStringList{coded("").prepend(u"Form"_s)});  // the form still opens
        QStringList titles;
        for (const QString& verb : QString::fromLatin1(c.boxes).split(u'|')) titles << code() + verb;
        ASSERT_EQ(boxTitles(), titles);
        if (c.text) {
            EXPECT_EQ(fake.boxes[0].text, QString::fromLatin1(c.text));
        }
        EXPECT_EQ(fake.beeps, 1);
    }
}

// Typing into a cell: each change is checked against the column's limits; a refused value
// leaves 0 in the editor and in the cell.
TEST_P(CoefficientFiguresWorkbench, CellEditorChecksEachColumn) {
    const struct {
        int col;
        const char* typed;
        const char* message;  // empty: allowed
        const char* cell;     // the cell's text afterwards
    } cases[] = {
        {1, "17", "Enter a value between -16 and 16", "0"},
        {2, "-16", "", "-16"},
        {3, "-17", "Enter a value between -16 and 16", "0"},
        {4, "2", "Value must be 0 or 1", "0"},
        {5, "6", "Enter a value between 1 and 5", "0"},
        {6, "101", "Weight must be between 0 and 100%", "0"},
        {6, "50", "", "50"},
    };
    load();
    QLineEdit* editor = control(u"TextHKL"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
        setGridCurrent(grid(), 1, 1);
        setRow(5, u"0 0 0 0 1 100"_s);
        setGridCurrent(grid(), 5, c.col);
        ASSERT_TRUE(editor->isVisible());
        editor->selectAll();  // as its focus-in does; an inactive offscreen window gets none
        forgetBoxes();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));

        const QString message = QString::fromLatin1(c.message);
        QStringList texts;
        for (const FakeUi::Box& box : fake.boxes) texts << box.text;
        // The column's message, then the cell it is about.
        const QString cell = u"\n(column \""_s + gridText(grid(), 0, c.col) + u"\", row 5)"_s;
        EXPECT_EQ(texts, message.isEmpty() ? QStringList{} : QStringList{message + cell});
        EXPECT_EQ(gridText(grid(), 5, c.col), QString::fromLatin1(c.cell));
        if (!message.isEmpty()) {
            EXPECT_EQ(editor->text(), u"0"_s);
        }
    }
}

// A row whose H, K and L are 0 is not a direction, whatever its weight says: it is neither
// counted nor written; a table of such rows only stops the run at Save.
TEST_P(CoefficientFiguresWorkbench, ZeroRowsWithAWeightAreNeitherCountedNorWritten) {
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"NURI"_s));
    load();
    click(u"Command1"_s);
    setRow(1, u"0 0 0 0 1 100"_s);
    setRow(2, u"0 0 0 1 2 50"_s);
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, u"MiscMessage"_s}));
    EXPECT_EQ(fake.boxes[1].text, coded("SaveError : You must specify at least one HKL"));
    EXPECT_EQ(record().NumPoleFigures, 0);
    EXPECT_FALSE(QFileInfo::exists(fixedPath(u"VESK.CFG"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));

    setRow(3, u"1 1 0 0 1 100"_s);
    forgetBoxes();
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, coded("Run")}));
    EXPECT_EQ(record().NumPoleFigures, 1);
    EXPECT_TRUE(programConfig().endsWith("\n" + degreeLine(22, 1) + "1 1 0 0 1 1\n"));
}

// A degree above the file's only warns, and Save ends there: the run goes on with the degree
// typed and the table as the record held it (the defaults), not as the grid shows it.
TEST_P(CoefficientFiguresWorkbench, DegreeOutOfRangeWarnsAndRunsWithTheTableOfTheRecord) {
    ASSERT_TRUE(installProgramAs(u"FIXD"_s, u"NURI"_s));
    for (const QString& lmax : {u"30"_s, u"-1"_s}) {
        SCOPED_TRACE(lmax.toStdString());
        load();
        setRow(1, u"2 2 0 0 1 100"_s);
        control(u"TextLmax"_s)->setText(lmax);
        click(u"CommandRun"_s);

        EXPECT_EQ(shell().ErrorFlag, 0);
        ASSERT_EQ(boxTitles(), (QStringList{u"QUINDOL"_s, coded("RunCFG"), coded("Run")}));
        EXPECT_EQ(fake.boxes[1].text, u"L max is out of Range"_s);
        EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Warning);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_TRUE(programConfig()
                        .endsWith("\n" + degreeLine(lmax.toInt(), 3) + "1 0 0 0 1 1\n0 1 0 0 1 1\n0 0 1 0 1 1\n"));
        close();
        QFile::remove(work.file(settingsFile()));  // each from the defaults
    }
}

INSTANTIATE_TEST_SUITE_P(Members, CoefficientFiguresWorkbench,
                         ::testing::Values(FigureKind::NURI, FigureKind::VOKE), memberName);

}  // namespace
}  // namespace quindol::testing
