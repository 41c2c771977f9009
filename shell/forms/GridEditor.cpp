#include "forms/GridEditor.h"

#include "core/UiServices.h"
#include "forms/ApplicationTitle.h"
#include "forms/EditGrid.h"
#include "forms/FocusLeave.h"
#include "forms/GridCells.h"
#include "forms/FieldValue.h"
#include "forms/SelectOnFocus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

namespace quindol {

GridEditor* GridEditor::attach(QTableWidget* grid, QLineEdit* editor, KeyFilter filter,
                               QList<CellCheck> checks) {
    if (!grid || !editor) return nullptr;
    return new GridEditor(grid, editor, filter, std::move(checks));
}

GridEditor::GridEditor(QTableWidget* grid, QLineEdit* editor, KeyFilter filter, QList<CellCheck> checks)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()), editor_(editor), keys_(filter), gridKeys_(filter), checks_(std::move(checks)) {
    prepareGrid(grid_);
    // Inside the viewport the editor scrolls with its cell and is clipped like the cells.
    editor_->setParent(grid_->viewport());
    editor_->setFrame(false);
    editor_->hide();

    installKeyFilter(editor_, keys_);
    editor_->installEventFilter(this);  // installed last, so it sees Enter before the key filter
    grid_->installEventFilter(this);
    viewport_->installEventFilter(this);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (row >= 0 && col >= 0) onCellSelected(row + 1, col + 1);
    });
    // Clicking the cell that is already current selects it again (after Enter left the editor).
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (QPoint(col, row) == currentBeforePress_ && !editor_->isVisible()) onCellSelected(row + 1, col + 1);
    });
    connect(editor_, &QLineEdit::textEdited, this, &GridEditor::onEdited);
}

void GridEditor::editCurrentCell() {
    const int row = gridRow(grid_);
    const int col = gridCol(grid_);
    if (row >= 1 && col >= 1) onCellSelected(row, col);
}

void GridEditor::onCellSelected(int row, int col) {
    if (cellHandler_ && cellHandler_(row, col)) return;
    // The current cell may be moved by the program while a cell is open.
    if (editor_->isVisible()) endEdit();
    EditGridPlaceEditor(grid_, editor_);
    EditGridBeginEditKey(grid_, editor_);
    textBeforeEdit_ = editor_->text();
    // The editor may have kept the focus (Tab from one cell to the next): no focus event
    // selects its text then, so the first key would be added to the old value.
    editor_->selectAll();
}

void GridEditor::cancelEdit() {
    editor_->setText(textBeforeEdit_);
    const EditGridState& cell = editGridState();
    setGridText(grid_, cell.row, cell.col, textBeforeEdit_);
    endEdit();
}

QString GridEditor::cellName(int row, int col) const {
    const QString header = gridText(grid_, 0, col).trimmed();
    const QString column = header.isEmpty() ? QString::number(col) : u'"' + header + u'"';
    return QStringLiteral("(column %1, row %2)").arg(column).arg(row);
}

void GridEditor::onEdited(const QString& text) {
    const EditGridState& cell = editGridState();
    const CellCheck* check = checkFor(cell.col);
    if (check && !fieldAllows(check->allowed, text)) {
        ui().beep();
        // The column's message, then which cell it is about: the grid may be scrolled, and
        // Tab may have moved on from the cell the user looked at.
        ui().message(applicationTitle(), check->message + u'\n' + cellName(cell.row, cell.col), MsgIcon::Warning);
        // The cell takes the "0" too: what the grid holds, and a save reads, is what is shown.
        editor_->setText(QStringLiteral("0"));
        setGridText(grid_, cell.row, cell.col, editor_->text());
        editor_->selectAll();  // the next key replaces the "0"
        editor_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!text.isEmpty() && text != u" ") setGridText(grid_, cell.row, cell.col, text);
}

void GridEditor::endEdit() {
    if (ending_) return;
    ending_ = true;  // hiding the focused editor makes it lose the focus once more
    // A focused editor that is hidden hands the focus on as Tab does, which in a grid moves
    // the current cell once more: the grid takes the focus first.
    if (editor_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
    EditGridEndEdit(grid_, editor_);
    ending_ = false;
}

const CellCheck* GridEditor::checkFor(int col) const {
    for (const CellCheck& check : checks_)
        if (col >= check.firstColumn && col <= check.lastColumn) return &check;
    return nullptr;
}

bool GridEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        switch (event->type()) {
        // Escape belongs to the cell while it is edited, not to the form's Cancel.
        case QEvent::ShortcutOverride:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
            event->accept();
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                cancelEdit();
                return true;
            }
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            grid_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        case QEvent::FocusIn: MiscSelectAll(editor_); return false;
        case QEvent::FocusOut:
            if (userLeftControl(static_cast<QFocusEvent*>(event)->reason())) endEdit();
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                EditGridPlaceEditor(grid_, editor_);
                EditGridBeginEdit(grid_, editor_);
            }
            return false;
        default: return false;
        }
    }
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int code = typedKeyCode(static_cast<QKeyEvent*>(event));
        if (code == 0) return false;
        if (!keyAllowed(gridKeys_, code)) {
            ui().beep();
            return true;
        }
        editCurrentCell();
        return true;
    }
    if (watched == viewport_ && event->type() == QEvent::MouseButtonPress)
        currentBeforePress_ = QPoint(grid_->currentColumn(), grid_->currentRow());
    return false;
}

}  // namespace quindol
