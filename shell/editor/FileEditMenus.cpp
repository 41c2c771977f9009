#include "app/FormQUINDOL.h"
#include "editor/EditMenu.h"
#include "editor/EditorController.h"

namespace quindol {

void buildFileMenu(FormQUINDOL& window, QMenu& menu) {
    new EditorController(window, *window.txtEdit(), menu);  // owned by the window
}

void buildEditMenu(FormQUINDOL& window, QMenu& menu) { fillEditMenu(menu, *window.txtEdit()); }

}  // namespace quindol
