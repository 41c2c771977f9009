/*
 * Builds the main window's File and Edit menus: File through the editor controller, Edit from the
 * editing entries, the find entries and the run log's toggle.
 */
#include "app/FormQUINDOL.h"
#include "editor/EditMenu.h"
#include "editor/EditorController.h"
#include "editor/FindBar.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>

namespace quindol {

void buildFileMenu(FormQUINDOL& window, QMenu& menu) {
    new EditorController(window, *window.txtEdit(), menu);  // owned by the window
}

void buildEditMenu(FormQUINDOL& window, QMenu& menu) {
    fillEditMenu(menu, *window.txtEdit());
    menu.addSeparator();
    addFindEntries(menu, *window.findBar());
    menu.addSeparator();
    // The dock's own toggle action, so the entry shows whether the run log is visible.
    QAction* runLog = window.runLogDock()->toggleViewAction();
    runLog->setText(QStringLiteral("Run &Log"));
    runLog->setObjectName(QStringLiteral("MenuEditRunLog"));
    menu.addAction(runLog);
}

}  // namespace quindol
