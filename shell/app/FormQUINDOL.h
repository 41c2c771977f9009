#pragma once

#include <QMainWindow>

class QDockWidget;
class QMenu;
class QPlainTextEdit;

namespace quindol {

class FindBar;
struct RunRecord;
class RunLogView;

// The main window: a plain text editor (txtEdit) under the menu bar, with a small find bar
// under it, and the run log docked at the bottom. Closing it ends the program.
class FormQUINDOL : public QMainWindow {
    Q_OBJECT
public:
    explicit FormQUINDOL(QWidget* parent = nullptr);

    QPlainTextEdit* txtEdit() const { return txtEdit_; }
    FindBar* findBar() const { return findBar_; }
    RunLogView* runLogView() const { return runLogView_; }
    QDockWidget* runLogDock() const { return runLogDock_; }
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
    void buildRunLog();
    void showRun(const RunRecord& record, const QString& fileProblem);

    QPlainTextEdit* txtEdit_ = nullptr;
    FindBar* findBar_ = nullptr;
    RunLogView* runLogView_ = nullptr;
    QDockWidget* runLogDock_ = nullptr;
};

// Builders of the File, Edit, Special and Help menus; the main window calls them in
// menu-bar order with an empty menu to fill.
void buildFileMenu(FormQUINDOL& window, QMenu& menu);
void buildEditMenu(FormQUINDOL& window, QMenu& menu);
void buildSpecialMenu(FormQUINDOL& window, QMenu& menu);
void buildHelpMenu(FormQUINDOL& window, QMenu& menu);

}  // namespace quindol
