// The fibre-component editor on its own: its table's columns and the fibre file it writes.
#include "forms/GridCells.h"
#include "odf/component_files/ModuleComponentEditor.h"
#include "workbenches/kit/ScriptedModalDisplay.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using FibreEditor = WorkbenchTest;

// The script runs while the editor dialog is shown, and MERAKLoad returns after Run closes it.
TEST_F(FibreEditor, WritesTheFibreFileByteForByte) {
    ScriptedModalDisplay display;
    const QString file = work.file(u"NEW.CFI"_s);
    display.whileShown(u"Formmerak"_s, [&](QDialog& editor) {
        auto* grid = editor.findChild<QTableWidget*>(u"GridComponent"_s);
        const QStringList headers = {u"#"_s, u"thet S"_s, u"fi S"_s, u"thet X"_s, u"fi X"_s, u"Wgt %"_s, u"FWHM"_s};
        // Row 0 of the grid holds the column headers.
        for (int col = 0; col < headers.size(); ++col) EXPECT_EQ(gridText(grid, 0, col), headers[col]);
        editor.findChild<QLineEdit*>(u"TextTitle"_s)->setText(u"Fibre"_s);
        fake.chooseFile(file);
        editor.findChild<QPushButton*>(u"CommandChangeFile"_s)->click();
        const QStringList boxes = {u"TextA"_s, u"TextB"_s, u"TextC"_s, u"TextAlpha"_s, u"TextBeta"_s, u"TextGamma"_s};
        // Names longer than five characters (TextAlpha, TextBeta, TextGamma) get 90; A, B and C
        // get 1.
        for (const QString& name : boxes) editor.findChild<QLineEdit*>(name)->setText(name.size() > 5 ? u"90"_s : u"1"_s);
        const QStringList row = {u"90"_s, u"0"_s, u"0"_s, u"0"_s, u"100"_s, u"10"_s};
        // Columns 1 to 6 of the first data row; column 0 holds the row number.
        for (int col = 1; col <= row.size(); ++col) setGridText(grid, 1, col, row[col - 1]);
        editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
    });
    MERAKLoad();
    EXPECT_EQ(shell().ErrorFlag, 0);
    // The 5-character title is padded with 70 spaces to 75. The component line prints each value
    // with a fixed width, so 90 becomes 090.00 and 10 becomes 010.0.
    EXPECT_EQ(work.read(u"NEW.CFI"_s), "Fibre" + QByteArray(70, ' ') + "\n" + file.toUtf8() +
                                           "\n1 1\n1 1 1 90 90 90\n0 5 0 1\n0 1\nR\n"
                                           "  090.00  000.00  000.00 000.00  001.0 010.0\n");
    EXPECT_EQ(componentEditor(ComponentEditorKind::MERAK).record().NumFibres, 1);
}

}  // namespace
}  // namespace quindol::testing
