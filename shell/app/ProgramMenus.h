#pragma once

class QMenu;

namespace quindol {

class FormQUINDOL;

// The menus that open the workbenches of the computational programs. An entry whose
// workbench is not registered in the catalog is shown but disabled.
void buildAcquireMenu(FormQUINDOL& window, QMenu& menu);
void buildProcessMenu(FormQUINDOL& window, QMenu& menu);
void buildHarmonicMenu(FormQUINDOL& window, QMenu& menu);
void buildConvertMenu(FormQUINDOL& window, QMenu& menu);
void buildDisplayMenu(FormQUINDOL& window, QMenu& menu);

}  // namespace quindol
