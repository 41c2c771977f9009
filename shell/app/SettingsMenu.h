#pragma once

class QMenu;

namespace quindol {

class FormQUINDOL;

// Settings: the editor's colours and font size (not stored) and the suite-wide factor,
// stored in SETUP.TXT as soon as it is chosen.
void buildSettingsMenu(FormQUINDOL& window, QMenu& menu);

}  // namespace quindol
