#pragma once

#include "forms/Allowed.h"
#include "forms/KeyFilters.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace quindol {

// The limits of grid columns firstColumn..lastColumn while a cell is edited.
struct CellCheck {
    int firstColumn;
    int lastColumn;
    Allowed allowed;
    QString message;
};

// Edits a grid's cells through a floating text box laid over the current cell:
// - selecting a cell (or clicking the current one, or typing into the grid) opens the editor
//   on it with the cell's text, all selected;
// - in the editor, Enter returns the focus to the grid and every other key goes through the
//   key filter;
// - every change the user makes is checked against its column's CellCheck: a value outside it
//   beeps, shows the column's message under the application's title, sets the editor's text and
//   the cell's to "0" and keeps the focus in the editor (the message names the column and row);
//   an allowed text that is neither empty nor a single blank goes into the cell at once;
// - Escape in the editor gives the cell back the text it had when the editor opened on it and
//   returns the focus to the grid (the form stays open);
// - leaving the editor writes its text into the cell and hides it; Tab leaves it for the next
//   cell, which the editor then opens on.
class GridEditor final : public QObject {
    Q_OBJECT

public:
    // Wires `grid` and `editor` (which becomes a borderless box inside the grid, hidden until
    // a cell is edited). The returned object belongs to the grid.
    static GridEditor* attach(QTableWidget* grid, QLineEdit* editor, KeyFilter filter,
                              QList<CellCheck> checks = {});

    // Cells edited by other means (a file chooser, say): the handler gets the selected cell
    // and returns true when it has dealt with it, so the editor does not open.
    using CellHandler = std::function<bool(int row, int col)>;
    void setCellHandler(CellHandler handler) { cellHandler_ = std::move(handler); }

    // The filter for keys typed while the grid itself has the focus (the editor's by default).
    void setGridKeyFilter(KeyFilter filter) { gridKeys_ = filter; }

    // Opens the editor on the grid's current cell.
    void editCurrentCell();

    QTableWidget* grid() const { return grid_; }
    QLineEdit* editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridEditor(QTableWidget* grid, QLineEdit* editor, KeyFilter filter, QList<CellCheck> checks);

    void onCellSelected(int row, int col);
    void onEdited(const QString& text);
    void endEdit();
    void cancelEdit();
    // "(column "Ovlp.", row 3)": the cell a message is about.
    QString cellName(int row, int col) const;
    const CellCheck* checkFor(int col) const;

    QTableWidget* grid_;
    // Kept apart from grid_: its events still arrive while the grid is being destroyed, when
    // grid_ must no longer be asked for anything.
    QWidget* viewport_;
    QLineEdit* editor_;
    KeyFilter keys_;
    KeyFilter gridKeys_;
    QList<CellCheck> checks_;
    CellHandler cellHandler_;
    QPoint currentBeforePress_{-1, -1};
    QString textBeforeEdit_;  // the cell's text when the editor opened on it
    bool ending_ = false;
};

}  // namespace quindol
