// The RUNI workbench and the component-file editor it opens: the component file written from
// the editor's table (byte for byte), the new file shown on RUNI's form, the reflection list
// written and read back, and a run that reports and copies the recalculated pole figures.
#include "forms/EditGrid.h"
#include "forms/GridCells.h"
#include "odf/component_files/ModuleComponentEditor.h"
#include "odf/runi/ModuleRUNI.h"
#include "workbenches/odf/ComponentEditorScript.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"
#include "workbenches/kit/ScriptedModalDisplay.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class RuniWorkbench : public DeclaredWorkbenchTest<runiModule> {
protected:
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO2.CPa"_s));
    }

    static QTableWidget* gridOf(QDialog& form, const QString& name) { return form.findChild<QTableWidget*>(name); }
    static void fill(QTableWidget* grid, int row, const QStringList& cells) {
        // Cells go to columns 1 to n of the row; column 0 is left as it is.
        for (int col = 1; col <= cells.size(); ++col) setGridText(grid, row, col, cells.at(col - 1));
    }

    static void fillEditor(QDialog& editor, FakeUi& fake, const QString& file, const QList<QStringList>& rows) {
        // Every editor in this file is given the title "Two Gaussians"; only the file and rows
        // vary.
        fillComponentEditor(editor, fake, u"Two Gaussians"_s, file, rows);
    }
};

TEST_F(RuniWorkbench, CreatedComponentFileIsWrittenByteForByteAndShownOnTheForm) {
    ScriptedModalDisplay display;
    load();
    const QString file = work.file(u"user/NEW.CPT"_s);
    QDir().mkpath(work.file(u"user"_s));
    display.whileShown(u"FormLOBYN"_s, [&](QDialog& editor) {
        // Row 2 all zero ends the table: row 3 is never written; row 1's weight of 0 becomes 1.
        fillEditor(editor, fake, file,
                   {{u"10"_s, u"20"_s, u"30"_s, u"50"_s, u"5"_s},
                    {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
                    {u"45"_s, u"0"_s, u"0"_s, u"0"_s, u"10"_s}});
        editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
    });
    // Command1 opens the component editor, and the script above runs while it is shown.
    click(u"Command1"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(display.shown, (QStringList{u"FormRUNI"_s, u"FormLOBYN"_s}));
    // The file starts with the title padded to 75 characters without quotes, then its own path;
    // the weight 50 % is written as the fraction 00.50 and the last cell 5 as 005.0, and only row
    // 1 is written.
    EXPECT_EQ(fileBytes(file), "Two Gaussians" + QByteArray(62, ' ') + "\n" + file.toUtf8() +
                                   "\n1 1\n1 1 1 90 90 90\n0 5 0 1\n1 0\nR\n"
                                   "  010.00  020.00  030.00 00.50  0.00  0.00  0.00 005.0  0 0000\n");
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), file);
    // The form takes the new file's path, title and count of 1, and TextA is disabled.
    EXPECT_EQ(control(u"TextSTNumber"_s)->text(), u"1"_s);
    EXPECT_EQ(control(u"TextTitle"_s)->text().trimmed(), u"Two Gaussians"_s);
    QTableWidget* grid = form().findChild<QTableWidget*>(u"GridHKL"_s);
    EXPECT_EQ(gridText(grid, 1, 1), u"1"_s);  // the empty list shows 1 0 0
    EXPECT_FALSE(control(u"TextA"_s)->isEnabled());
}

TEST_F(RuniWorkbench, EditorWritesAZeroWeightAsOneAndHeadersFollowTheConvention) {
    ScriptedModalDisplay display;
    load();
    const QString file = work.file(u"ONE.CPT"_s);
    display.whileShown(u"FormLOBYN"_s, [&](QDialog& editor) {
        fillEditor(editor, fake, file, {{u"-90"_s, u"0"_s, u"360"_s, u"0"_s, u"7"_s}});
        auto* euler = editor.findChild<QComboBox*>(u"ComboEuler"_s);
        euler->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the test emits it to run the editor's handler.
        emit euler->activated(1);
        EXPECT_EQ(gridText(gridOf(editor, u"GridComponent"_s), 0, 2), u"PHI"_s);
        editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
    });
    click(u"Command1"_s);
    const QList<QByteArray> lines = fileBytes(file).split('\n');
    ASSERT_GE(lines.size(), 8);
    // With the second Euler choice, the line before the rows reads B where the default gives R.
    EXPECT_EQ(lines[6], "B");
    // The zero weight is written as 01.00, -90 keeps its sign as -090.00 and 360 is written as
    // given.
    EXPECT_EQ(lines[7], "  -090.00  000.00  360.00 01.00  0.00  0.00  0.00 007.0  0 0000");
}

TEST_F(RuniWorkbench, EditorRefusesMissingDataAndAnEmptyTableAndKeepsTheFileUnwritten) {
    ScriptedModalDisplay display;
    load();
    const QString file = work.file(u"NONE.CPT"_s);
    display.whileShown(u"FormLOBYN"_s, [&](QDialog& editor) {
        fillEditor(editor, fake, file, {});
        // An empty fon is refused first; with fon 0 and no rows the editor then asks for at least
        // one component, and it stays open after both.
        editor.findChild<QLineEdit*>(u"Textfon"_s)->clear();
        editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, u"QUINDOL"_s);
        EXPECT_EQ(fake.boxes[0].text, u"Error: some data are missing!"_s);
        editor.findChild<QLineEdit*>(u"Textfon"_s)->setText(u"0"_s);
        editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
        ASSERT_EQ(fake.boxes.size(), 2);
        EXPECT_EQ(fake.boxes[1].text, u"Error : You must specify at least one Component to calculate"_s);
        EXPECT_TRUE(editor.isVisible());
        editor.findChild<QPushButton*>(u"CommandCancel"_s)->click();
    });
    click(u"Command1"_s);
    // One beep for each refusal; Cancel writes no file and the form keeps DEMO2.CPa.
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(control(u"TextDataFile"_s)->text(), work.file(u"DEMO2.CPa"_s));
}

// Each real box and the weight column of the editor, given a number beyond a single real: OK
// says "Overflow" and writes no file (never one holding "inf").
TEST_F(RuniWorkbench, EditorRefusesNumbersBeyondASingleReal) {
    const struct {
        QString box;  // empty: the weight cell of row 1
    } cases[] = {{u"Textfon"_s}, {u"Textstand"_s}, {u"Textweighmi"_s}, {u"TextA"_s}, {u"TextGamma"_s}, {QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.isEmpty() ? "weight" : c.box.toStdString());
        ScriptedModalDisplay display;
        load();
        const QString file = work.file(u"BEYOND.CPT"_s);
        // The file is removed so each case starts without it, whatever an earlier case did.
        QFile::remove(file);
        display.whileShown(u"FormLOBYN"_s, [&](QDialog& editor) {
            fillEditor(editor, fake, file, {{u"10"_s, u"20"_s, u"30"_s, u"50"_s, u"5"_s}});
            // The weight cell is in percent: 1e41 % is the fraction 1e39.
            if (c.box.isEmpty()) setGridText(gridOf(editor, u"GridComponent"_s), 1, 4, u"1e41"_s);
            else editor.findChild<QLineEdit*>(c.box)->setText(u"1e39"_s);
            // Earlier boxes are cleared so the last box is the one OK produces.
            forgetBoxes();
            editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
            ASSERT_FALSE(fake.boxes.isEmpty());
            EXPECT_EQ(fake.boxes.last().text, u"Overflow"_s);
            editor.findChild<QPushButton*>(u"CommandCancel"_s)->click();
        });
        click(u"Command1"_s);
        EXPECT_FALSE(QFileInfo::exists(file));
        // The form is unloaded and pending deferred deletions are run, so no form from this case
        // is left when the next case loads.
        form().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RuniWorkbench, RunWritesTheNonEmptyReflectionsReportsAndCopies) {
    load();
    const QString data = work.file(u"DEMO2.CPa"_s);
    QTableWidget* grid = form().findChild<QTableWidget*>(u"GridHKL"_s);
    // Row 2 is all zero and is dropped: the settings list 2 reflections, with row 3 written
    // second.
    fill(grid, 1, {u"1"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"100"_s});
    fill(grid, 2, {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s});
    fill(grid, 3, {u"2"_s, u"0"_s, u"0"_s, u"1"_s, u"2"_s, u"50"_s});
    control(u"TextWGauss"_s)->setText(u"7.5"_s);
    control(u"TextTitle"_s)->setText(u"Model"_s);
    ASSERT_TRUE(installSucceedingProgram(u"RUNI.XPF RUNI.LST"_s));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    const QByteArray cfg = work.read(u"RUNI.CFG"_s);
    EXPECT_TRUE(cfg.startsWith("0 200\n\"Model" + QByteArray(70, ' ') + "\"\n" + data.toUtf8() + "\n")) << cfg.toStdString();
    // The last column is written as a fraction of 100 (100 becomes 1 and 50 becomes 0.5), and the
    // Gaussian width 7.5 comes just before the count.
    EXPECT_TRUE(cfg.endsWith("\n7.5\n2\n1 1 1 0 1 1\n2 0 0 1 2 0.5\n")) << cfg.toStdString();
    EXPECT_EQ(work.read(u"RUNI.INP"_s), fileBytes(data));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "RUNI2\n");
    const QString base = work.file(u"DEMO2."_s);
    ASSERT_EQ(boxTitles(), QStringList{u"RUNIRun"_s});
    EXPECT_EQ(fake.boxes[0].text, u"Calculations on "_s + data + u" were successful!\n\nOutput files: \n - "_s + base +
                                      u"XPF has recalculated pole figures\n - RUNI.LST has error messages\n"_s);
    // RUNI.XPF is copied next to the component file as DEMO2.XPF, and the listing into current/.
    EXPECT_EQ(fileBytes(base + u"XPF"_s), work.read(u"RUNI.XPF"_s));
    EXPECT_EQ(work.read(u"current/RUNI.LST"_s), work.read(u"RUNI.LST"_s));

    // Read back, the two reflections fill rows 1 and 2.
    click(u"CommandCancel"_s);
    load();
    grid = form().findChild<QTableWidget*>(u"GridHKL"_s);
    EXPECT_EQ(record().NumPoleFigures, 2);
    // The reflection from row 3 now fills row 2, its 0.5 shown again as 50, and row 3 holds zeros.
    EXPECT_EQ(gridText(grid, 2, 1), u"2"_s);
    EXPECT_EQ(gridText(grid, 2, 6), u"50"_s);
    EXPECT_EQ(gridText(grid, 3, 1), u"0"_s);
    EXPECT_EQ(control(u"TextWGauss"_s)->text(), u"7.5"_s);
}

TEST_F(RuniWorkbench, RunWithoutReflectionsWarnsAndStartsNothing) {
    load();
    EditGridClear(form().findChild<QTableWidget*>(u"GridHKL"_s));
    // No outputs are named because no program should be started.
    ASSERT_TRUE(installSucceedingProgram({}));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, u"QUINDOL"_s);
    EXPECT_EQ(fake.boxes[0].text, u"Error : You must specify at least one HKL to calculate"_s);
    // The check comes before the settings are saved, so no RUNI.CFG is written.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"RUNI.CFG"_s)));
}

}  // namespace
}  // namespace quindol::testing
