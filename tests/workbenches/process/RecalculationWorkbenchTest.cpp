// The NOVE and RUBE workbenches driven through their forms: Load with and without the
// configuration file, the checks after reading it, the ODF input frame, the reflection grid's
// cell checks and the check of Save. Every test runs for both twins.
#include "RecalculationFixture.h"

#include "app/FormQUINDOL.h"
#include "app/HelpContext.h"
#include "app/WorkbenchCatalog.h"
#include "registry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using RecalculationWorkbench = RecalculationTest;

// This is the text of the Default box, shown when the configuration file is absent or cannot be
// read, before the defaults are taken.
const QString kDefaultWarning = u"WARNING!\nNo CFG file or error. Updating with default."_s;

// A configuration file naming `data` with the given reflection lines (count first). Lines 4 to 6
// hold values that differ from the data file's header: the workbench must not use them.
QByteArray cfgFor(const QString& data, const QByteArray& reflections) {
    // The saved title is one the load must not show either, since titles come from the data file's
    // header.
    return "0 200\n\"Saved title\"\n" + data.toUtf8() + "\n1 1\n2 2 2 60 60 60\n1 0 1 0\n" + reflections;
}

// The entry's caption differs per twin, and triggering it shows the twin's form, which
// display.shown records as "Form" plus the code.
TEST_P(RecalculationWorkbench, ProcessMenuEntryOpensTheWorkbench) {
    const QString caption = triggerMenuEntry(u"MenuProcess"_s, u"MenuProcess"_s + code(), code());
    EXPECT_EQ(caption, GetParam() == Twin::NOVE ? u"&NOVE (calculate p.f. from ODF)"_s
                                                : u"&RUBE (calculate inverse p.f. from ODF)"_s);
    EXPECT_EQ(display.shown, QStringList{u"Form"_s + code()});
}

// With no configuration file in WorkDir, Load shows one Default warning, takes the demonstration
// ODF from WorkDir and still opens the form with ErrorFlag 0.
TEST_P(RecalculationWorkbench, FirstLoadFallsBackToTheDemonstrationOdf) {
    module().Load();

    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(boxTitles(), QStringList{coded("Default")});
    EXPECT_EQ(fake.boxes[0].text, kDefaultWarning);
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(display.shown, QStringList{u"Form"_s + code()});

    FormRecalculation& f = form();
    EXPECT_EQ(f.windowTitle(), table().formCaption);
    EXPECT_EQ(helpContext(f), table().formHelpContext);
    EXPECT_EQ(f.TextDataFile->text(), work.file(u"DEMO1.YOa"_s));
    EXPECT_TRUE(f.TextDataFile->isReadOnly());
    // The refresh read the header again: the file's own title replaces "Default for <CODE>".
    EXPECT_EQ(f.TextTitle->text(), demoTitle().leftJustified(75));
    // The record keeps the title unpadded; only the box shows it padded to 75.
    EXPECT_EQ(module().record().Title, demoTitle());
    const QStringList info = {infoBox(1)->text(), infoBox(2)->text(), infoBox(3)->text(), infoBox(4)->text()};
    // The four header boxes show, in order, sample symmetry 3, crystal symmetry 7, OD max.
    // 9.262177 and OD index 2.9743278, all read from the demonstration file's header.
    EXPECT_EQ(info, (QStringList{u"3"_s, u"7"_s, u"9.262177"_s, u"2.9743278"_s}));
    QStringList lattice;
    for (const char* name : {"TextA", "TextB", "TextC", "TextAlpha", "TextBeta", "TextGamma"}) {
        auto* box = f.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isReadOnly()) << name;
        lattice << box->text();
    }
    // The lattice boxes are read-only and show 1 1 1 90 90 90.
    EXPECT_EQ(lattice, (QStringList{u"1"_s, u"1"_s, u"1"_s, u"90"_s, u"90"_s, u"90"_s}));

    // The defaults fill the first rows; the others show an empty row as the record holds it.
    const QStringList nove = {u"1 0 0 0 1 100"_s, u"0 1 0 0 1 100"_s, u"0 0 1 0 1 100"_s, u"0 0 0 0 1 100"_s};
    const QStringList rube = {u"0 0 1 0 1 100"_s, u"0 0 0 0 1 100"_s, u"0 0 0 0 1 100"_s, u"0 0 0 0 1 100"_s};
    // NOVE fills the first three rows with 1 0 0, 0 1 0 and 0 0 1, while RUBE fills only the first
    // with 0 0 1. An empty row shows index 0 0 0 with 0, 1 and 100 in the last three columns.
    EXPECT_EQ((QStringList{row(1), row(2), row(3), row(4)}), GetParam() == Twin::NOVE ? nove : rube);
    // A row far past the defaults shows the same empty row.
    EXPECT_EQ(row(42), u"0 0 0 0 1 100"_s);
}

TEST_P(RecalculationWorkbench, FormShowsItsFramesGridAndButtons) {
    FormRecalculation& f = load();
    const auto caption = [&](const char* name) {
        auto* group = f.findChild<QGroupBox*>(QString::fromLatin1(name));
        return group ? group->title() : u"<missing>"_s;
    };
    EXPECT_EQ(caption("Frame4"), u"Input File Selection"_s);
    EXPECT_EQ(caption("FrameInfo"), u"Information on Binary File "_s);
    EXPECT_EQ(caption("Frame6"), table().latticeCaption);
    EXPECT_EQ(caption("Frame5"), table().gridCaption);
    // FrameInfo sits inside Frame4, not beside it.
    EXPECT_EQ(f.findChild<QGroupBox*>(u"FrameInfo"_s)->parentWidget()->objectName(), u"Frame4"_s);
    EXPECT_EQ(f.Label12->text(), table().gridLabel);
    const QStringList labels = {u"Label2"_s, u"Label3"_s, u"Info1"_s, u"Info2"_s, u"Info3"_s, u"Info4"_s, u"Label1"_s};
    const QStringList texts = {u"Title"_s,  u"File [.Y??]"_s, u"Sample Symmetry Code"_s, u"Crystal Symmetry Code"_s,
                               u"OD Max."_s, u"OD Index"_s,   u"(c / a)"_s};
    for (int n = 0; n < labels.size(); ++n) {
        auto* label = f.findChild<QLabel*>(labels[n]);
        ASSERT_NE(label, nullptr) << labels[n].toStdString();
        EXPECT_EQ(label->text(), texts[n]);
    }
    for (QLineEdit* box : {infoBox(1), infoBox(2), infoBox(3), infoBox(4)}) EXPECT_TRUE(box->isReadOnly());

    // The grid has MaxPoleFigures rows and six columns, and the fixed column numbers the rows from
    // 1.
    EXPECT_EQ(f.GridHKL->rowCount(), MaxPoleFigures);
    EXPECT_EQ(f.GridHKL->columnCount(), 6);
    QStringList headers;
    for (int col = 1; col <= 6; ++col) headers << gridText(f.GridHKL, 0, col);
    EXPECT_EQ(headers, (QStringList{u"H"_s, u"K"_s, u"L"_s, u"Red."_s, u"Ovlp."_s, u"Wgt%"_s}));
    EXPECT_EQ(gridText(f.GridHKL, 1, 0), u"1"_s);
    EXPECT_EQ(gridText(f.GridHKL, 42, 0), u"42"_s);
    // Every column, the fixed one included, gets an equal share of the width less 325 twips.
    const int share = (gridWidthTwips(f.GridHKL) - 325) / 7;
    for (int col = 0; col <= 6; ++col) EXPECT_NEAR(gridColWidthTwips(f.GridHKL, col), share, 15) << col;
    // The cell editor stays hidden until a cell is made current.
    EXPECT_FALSE(f.TextHKL->isVisible());

    EXPECT_EQ(f.Command1->text(), u"ClearAll"_s);
    EXPECT_EQ(f.CommandRun->text(), u"Run"_s);
    EXPECT_TRUE(f.CommandRun->isDefault());
    EXPECT_EQ(f.CommandCancel->text(), u"Close"_s);
    // The help button asks for its own context from the table, which is checked apart from the
    // form's.
    f.CommandHelp->click();
    EXPECT_EQ(fake.helpContexts, QList<int>{table().helpButtonContext});
}

// Reflections come from the configuration file, while the title, symmetry codes and lattice come
// from the data file it names.
TEST_P(RecalculationWorkbench, LoadTakesTheReflectionsFromTheConfigurationAndTheRestFromTheDataFile) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    work.write(coded(".CFG"), cfgFor(data, "2\n1 1 1 0 1 1\n2 0 0 1 3 0.5\n"));
    FormRecalculation& f = load();

    EXPECT_EQ(f.TextDataFile->text(), data);
    EXPECT_EQ(f.TextTitle->text(), demoTitle().leftJustified(75));  // not "Saved title"
    EXPECT_EQ(infoBox(1)->text(), u"3"_s);
    EXPECT_EQ(infoBox(2)->text(), u"7"_s);
    EXPECT_EQ(f.findChild<QLineEdit*>(u"TextA"_s)->text(), u"1"_s);
    // Weights are fractions in the file and percentages in the grid, so 1 shows as 100 and 0.5 as
    // 50.
    EXPECT_EQ(row(1), u"1 1 1 0 1 100"_s);
    EXPECT_EQ(row(2), u"2 0 0 1 3 50"_s);
    // Row 3, past the saved count, shows the empty row.
    EXPECT_EQ(row(3), u"0 0 0 0 1 100"_s);
    // The record's count is the configuration's count, 2.
    EXPECT_EQ(module().record().NumPoleFigures, 2);
}

// Out-of-range codes in the data file's header and counts in the file only warn: the first
// problem is reported and the form opens. RUBE checks the count only.
TEST_P(RecalculationWorkbench, ChecksAfterReadingTheConfigurationWarnOnly) {
    const struct {
        qint32 crystal;
        qint32 sample;
        QByteArray reflections;
        const char* nove;  // NOVE's warning, empty for none
        const char* rube;
    } cases[] = {
        {12, 3, "1\n1 0 0 0 1 1\n", "Crystal Symmetry is out of Range =  12", ""},
        {0, 5, "0\n", "Crystal Symmetry is out of Range =  0", "Warning : Number of Pole Figures is Out of Range"},
        {-1, 3, "1\n1 0 0 0 1 1\n", "Crystal Symmetry is out of Range = -1", ""},
        {7, 5, "1\n1 0 0 0 1 1\n", "Sample Symmetry is out of Range", ""},
        {7, 3, "0\n", "Warning : Number of Pole Figures is Out of Range",
         "Warning : Number of Pole Figures is Out of Range"},
        {7, 3, "-2\n", "Warning : Number of Pole Figures is Out of Range",
         "Warning : Number of Pole Figures is Out of Range"},
        {7, 3, "1\n1 0 0 0 1 1\n", "", ""},
    };
    for (const auto& c : cases) {
        // The trace key joins both codes; for example, crystal 7 and sample 5 give 705.
        SCOPED_TRACE(c.crystal * 100 + c.sample);
        // A form still open from the previous case is unloaded, so Load reads the new files into a
        // fresh form.
        if (FormRecalculation* open = module().loadedForm<FormRecalculation>()) open->unload();
        const QString data = dataFile(u"user/CODES.YOD"_s, c.crystal, c.sample);
        work.write(coded(".CFG"), cfgFor(data, c.reflections));
        forgetBoxes();
        display.shown.clear();
        module().Load();

        // NOVE checks the crystal code, then the sample code, then the count, and reports only the
        // first problem. For crystal 0, sample 5 and count 0 it names the crystal.
        const QString expected = QString::fromLatin1(GetParam() == Twin::NOVE ? c.nove : c.rube);
        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(display.shown.size(), 1);
        if (expected.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, coded("ReadCFG"));
        // The code is printed in a sign field: 12 gives "=  12" with two spaces, and -1 gives "=
        // -1".
        EXPECT_EQ(fake.boxes[0].text, expected);
        EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
        EXPECT_EQ(fake.beeps, 1);
        // The header box shows the code as read, even when it is out of range.
        EXPECT_EQ(infoBox(2)->text(), QString::number(c.crystal));
    }
}

// Each broken configuration ends with the Default box and the demonstration file. 43 reflections
// overrun the record, a count of 2 with one line runs out of lines, and a missing data file fails
// without a message of its own.
TEST_P(RecalculationWorkbench, UnreadableConfigurationFallsBackToTheDefaults) {
    const QString data = dataFile(u"user/SAMPLE.YOD"_s);
    const struct {
        QByteArray cfg;
        QString error;  // the ReadCFG box, empty for none
    } cases[] = {
        // More reflections than the record holds.
        {cfgFor(data, "43\n1 0 0 0 1 1\n"), u"Subscript out of range"_s},
        // Fewer lines than the count promises.
        {cfgFor(data, "2\n1 0 0 0 1 1\n"), u"*"_s},
        // A data file that cannot be read: no message of its own.
        {cfgFor(work.file(u"missing.YOD"_s), "1\n1 0 0 0 1 1\n"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfg.toStdString());
        work.write(coded(".CFG"), c.cfg);
        forgetBoxes();
        module().Load();

        EXPECT_EQ(shell().ErrorFlag, 0);
        QStringList titles = {coded("Default")};
        // A ReadCFG box, when there is one, comes before the Default box.
        if (!c.error.isEmpty()) titles.prepend(coded("ReadCFG"));
        ASSERT_EQ(boxTitles(), titles);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
            // "*" accepts any text, because the wording of this read error is not fixed by the
            // test.
            if (c.error != u"*"_s) {
                EXPECT_EQ(fake.boxes[0].text, c.error);
            }
        }
        EXPECT_EQ(form().TextDataFile->text(), work.file(u"DEMO1.YOa"_s));
        // The form is unloaded before the next case, so Load builds it again.
        form().unload();
    }
}

// With neither the demonstration file nor a configuration, a second Default box follows the first
// and names the missing file. Load ends with ErrorFlag -1 and shows no form.
TEST_P(RecalculationWorkbench, MissingDemonstrationFileKeepsTheFormClosed) {
    ASSERT_TRUE(QFile::remove(work.file(u"DEMO1.YOa"_s)));
    module().Load();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{coded("Default"), coded("Default")}));
    EXPECT_EQ(fake.boxes[1].text, u"WARNING!\nDefault data file "_s + work.file(u"DEMO1.YOa"_s) + u" is missing."_s);
    EXPECT_TRUE(display.shown.isEmpty());
    // A form object may still exist, but it must not be visible.
    if (FormRecalculation* loaded = module().loadedForm<FormRecalculation>()) {
        EXPECT_FALSE(loaded->isVisible());
    }
}

// A configuration naming a missing file falls back to the demonstration file; with that removed
// too, the load fails and nothing is shown.
TEST_P(RecalculationWorkbench, DataFileOfTheConfigurationMissingWithItsDemoKeepsTheFormClosed) {
    work.write(coded(".CFG"), cfgFor(work.file(u"gone.YOD"_s), "1\n1 0 0 0 1 1\n"));
    ASSERT_TRUE(QFile::remove(work.file(u"DEMO1.YOa"_s)));
    module().Load();
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_TRUE(display.shown.isEmpty());
}

// A copy with crystal code 5 and sample code 1 shows those codes in boxes 2 and 1. The choice is
// stored in the record, and its folder becomes DataDir.
TEST_P(RecalculationWorkbench, ChangeFileShowsTheChosenOdf) {
    FormRecalculation& f = load();
    const QString chosen = dataFile(u"other/B.YOD"_s, 5, 1);
    fake.chooseFile(chosen);
    f.CommandChangeFile->click();

    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(fake.fileRequests.size(), 1);
    EXPECT_TRUE(fake.fileRequests[0].filter.contains(u"*.y??"_s)) << fake.fileRequests[0].filter.toStdString();
    EXPECT_EQ(f.TextDataFile->text(), chosen);
    EXPECT_EQ(infoBox(1)->text(), u"1"_s);
    EXPECT_EQ(infoBox(2)->text(), u"5"_s);
    EXPECT_EQ(module().record().DataFile, chosen);
    EXPECT_EQ(shell().DataDir, QFileInfo(chosen).absolutePath());
    EXPECT_TRUE(fake.boxes.isEmpty());
}

// Cancelling the dialog still refreshes from the current data file, so the typed title gives way
// to the header's title.
TEST_P(RecalculationWorkbench, ChangeFileCancelledReadsTheCurrentFileAgain) {
    FormRecalculation& f = load();
    f.TextTitle->setText(u"typed"_s);
    fake.cancelFileDialog();
    f.CommandChangeFile->click();
    EXPECT_EQ(f.TextDataFile->text(), work.file(u"DEMO1.YOa"_s));
    EXPECT_EQ(f.TextTitle->text(), demoTitle().leftJustified(75));
}

TEST_P(RecalculationWorkbench, ChangeFileToAnUnreadableFileKeepsTheFormAsItWas) {
    FormRecalculation& f = load();
    // 100 bytes is less than the 198-byte header, so reading the file fails.
    work.write(u"short.YOD"_s, QByteArray(100, 'x'));  // shorter than a header
    fake.chooseFile(work.file(u"short.YOD"_s));
    f.CommandChangeFile->click();

    // The refresh reports the failure in one box, sets ErrorFlag -1 and leaves the data file, its
    // codes and the visible form as they were.
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, GetParam() == Twin::NOVE ? u"NOVErefresh"_s : u"RUBErefresh"_s);
    EXPECT_EQ(fake.boxes[0].text, u"The file "_s + work.file(u"short.YOD"_s) +
                                      u" cannot be read: The file is shorter than the 198-byte header of a binary ODF."_s);
    EXPECT_EQ(f.TextDataFile->text(), work.file(u"DEMO1.YOa"_s));
    EXPECT_EQ(infoBox(2)->text(), u"7"_s);
    EXPECT_TRUE(f.isVisible());
}

TEST_P(RecalculationWorkbench, TitleRefusesQuotes) {
    FormRecalculation& f = load();
    f.TextTitle->clear();
    // Each quote is swallowed with a beep, so two quotes give two beeps and "abc" remains.
    QTest::keyClicks(f.TextTitle, u"a\"b'c"_s);
    EXPECT_EQ(f.TextTitle->text(), u"abc"_s);
    EXPECT_EQ(fake.beeps, 2);
}

// Typing into a cell: the editor opens on the selected cell; each change is checked against
// the column's limits.
TEST_P(RecalculationWorkbench, CellEditorChecksEachColumn) {
    // In column 3, "100" passes "1" and "10" but not "100", so the editor and the cell fall back
    // to "0". A lone "-" in column 1 passes as the start of a number, and emptying column 5 fails
    // because its range starts at 1.
    const struct {
        int col;
        const char* typed;     // after the cell's text is selected; "\b" empties it
        const char* message;   // empty: allowed
        const char* editor;    // the editor's text afterwards
        const char* cell;      // the cell's text afterwards
    } cases[] = {
        {1, "-", "", "-", "-"},
        {2, "-99", "", "-99", "-99"},
        {3, "100", "Enter a value between -99 and 99", "0", "0"},  // the cell holds what it shows
        {4, "1", "", "1", "1"},
        {4, "2", "Value must be 0 or 1", "0", "0"},
        {5, "\b", "Enter a value between 1 and 5", "0", "0"},
        {5, "6", "Enter a value between 1 and 5", "0", "0"},
        {5, "5", "", "5", "5"},
        {6, "101", "Weight must be between 0 and 100%", "0", "0"},
        {6, "50", "", "50", "50"},
        {1, "x7", "", "7", "7"},  // the key filter swallows the letter
    };
    FormRecalculation& f = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
        setGridCurrent(f.GridHKL, 1, 1);  // away from row 5, which the editor leaves
        // Row 5 is reset to the empty row before each case, so earlier cases leave no value
        // behind.
        setRow(5, u"0 0 0 0 1 100"_s);
        setGridCurrent(f.GridHKL, 5, c.col);
        ASSERT_TRUE(f.TextHKL->isVisible());
        // The editor opens holding the cell's text.
        ASSERT_EQ(f.TextHKL->text(), gridText(f.GridHKL, 5, c.col));
        f.TextHKL->selectAll();  // as its focus-in does; an inactive offscreen window gets none
        forgetBoxes();
        // "\b" stands for one Backspace key, which deletes the selected text.
        if (QByteArray(c.typed) == "\b")
            QTest::keyClick(f.TextHKL, Qt::Key_Backspace);
        else
            QTest::keyClicks(f.TextHKL, QString::fromLatin1(c.typed));

        const QString message = QString::fromLatin1(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty());
        } else {
            // The column's message, then the cell it is about.
            ASSERT_EQ(boxTexts(), QStringList{message + u"\n(column \""_s + gridText(f.GridHKL, 0, c.col) +
                                              u"\", row 5)"_s});
            // The refusal box has only an OK button and comes with at least one beep.
            EXPECT_EQ(fake.boxes[0].buttons, MsgButtons::Ok);
            EXPECT_GE(fake.beeps, 1);
        }
        EXPECT_EQ(f.TextHKL->text(), QString::fromLatin1(c.editor));
        EXPECT_EQ(gridText(f.GridHKL, 5, c.col), QString::fromLatin1(c.cell));
    }
}

TEST_P(RecalculationWorkbench, ClearAllWritesZeroIntoEveryCell) {
    FormRecalculation& f = load();
    f.Command1->click();
    // Clear All writes 0 even into Ovlp. and Wgt%, unlike the empty rows shown after a load (1 and
    // 100); headers and row numbers stay.
    for (int i = 1; i <= MaxPoleFigures; ++i) ASSERT_EQ(row(i), u"0 0 0 0 0 0"_s) << i;
    EXPECT_EQ(gridText(f.GridHKL, 0, 1), u"H"_s);
    EXPECT_EQ(gridText(f.GridHKL, 7, 0), u"7"_s);
}

TEST_P(RecalculationWorkbench, RunWithoutAnyReflectionStopsAtSave) {
    FormRecalculation& f = load();
    f.Command1->click();
    // A row counts as a reflection only when H, K or L is not 0.
    setRow(4, u"0 0 0 1 3 50"_s);  // other columns set: still an empty row
    f.CommandRun->click();

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
    EXPECT_EQ(fake.boxes[0].text, coded("SaveError : You must specify at least one HKL"));
    EXPECT_EQ(fake.beeps, 1);
    // The check fails before anything is written: there is no configuration, input or launcher
    // file, and the busy state is off again.
    EXPECT_FALSE(QFileInfo::exists(work.file(coded(".CFG"))));
    EXPECT_FALSE(QFileInfo::exists(work.file(coded(".INP"))));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
    EXPECT_FALSE(fake.busy);
}

TEST_P(RecalculationWorkbench, SaveCountsTheRowsWithAnIndex) {
    FormRecalculation& f = load();
    f.Command1->click();
    // Row 2 counts through L = -1 alone.
    setRow(2, u"0 0 -1 0 1 100"_s);
    // "1.6" is stored as H 2 and "-" as K 0, and the weight 33.5 stays a percentage in the record.
    setRow(9, u"1.6 - 0 1 2 33.5"_s);
    module().Save();

    const DatasetRecord& r = module().record();
    EXPECT_EQ(shell().ErrorFlag, 0);
    // Two rows, 2 and 9, have an index, so the count is 2.
    EXPECT_EQ(r.NumPoleFigures, 2);
    // The record keeps each row at its grid row number, so row 9's values sit at index 9 rather
    // than being packed after row 2.
    EXPECT_EQ((std::array{r.H[9], r.K[9], r.L[9], r.Reduced[9], r.Overlap[9]}),
              (std::array<std::int16_t, 5>{2, 0, 0, 1, 2}));
    EXPECT_FLOAT_EQ(r.Weight[9], 33.5f);
    EXPECT_EQ(r.L[2], -1);
}

TEST_P(RecalculationWorkbench, CloseUnloadsWithoutWriting) {
    FormRecalculation& f = load();
    f.CommandCancel->click();
    // Close defers the form's deletion; sending the posted deferred deletes makes it happen before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(module().loadedForm<FormRecalculation>(), nullptr);
    // Closing writes no configuration file.
    EXPECT_FALSE(QFileInfo::exists(work.file(coded(".CFG"))));
}

// Runs each test for NOVE and for RUBE, named in the output by twinName.
INSTANTIATE_TEST_SUITE_P(Twins, RecalculationWorkbench, ::testing::Values(Twin::NOVE, Twin::RUBE), twinName);

}  // namespace
}  // namespace quindol::testing
