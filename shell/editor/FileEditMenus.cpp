#include "app/FormQUINDOL.h"

namespace quindol {

void buildFileMenu(FormQUINDOL&, QMenu&) {}
void buildEditMenu(FormQUINDOL&, QMenu&) {}

}  // namespace quindol
