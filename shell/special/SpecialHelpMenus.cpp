#include "app/FormQUINDOL.h"

namespace quindol {

void buildSpecialMenu(FormQUINDOL&, QMenu&) {}
void buildHelpMenu(FormQUINDOL&, QMenu&) {}

}  // namespace quindol
