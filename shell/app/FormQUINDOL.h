#pragma once

#include <QMainWindow>

class QMenu;
class QPlainTextEdit;

namespace quindol {

// The main window: a plain text editor (txtEdit) filling the window under the menu bar.
// Closing it ends the program.
class FormQUINDOL : public QMainWindow {
    Q_OBJECT
public:
    explicit FormQUINDOL(QWidget* parent = nullptr);

    QPlainTextEdit* txtEdit() const { return txtEdit_; }
    // A top-level menu by its control name ("MenuFile", "MenuSpecial", ...).
    QMenu* topMenu(const QString& objectName) const;

signals:
    // The window was closed by any means: the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* addTopMenu(const QString& caption, const QString& control);
    void buildEditor();

    QPlainTextEdit* txtEdit_ = nullptr;
};

// Builders of the File, Edit, Special and Help menus; the main window calls them in
// menu-bar order with an empty menu to fill.
void buildFileMenu(FormQUINDOL& window, QMenu& menu);
void buildEditMenu(FormQUINDOL& window, QMenu& menu);
void buildSpecialMenu(FormQUINDOL& window, QMenu& menu);
void buildHelpMenu(FormQUINDOL& window, QMenu& menu);

}  // namespace quindol
