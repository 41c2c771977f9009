#pragma once

#include "kit/Module.h"

#include <QString>

namespace quindol {

// GAMO plots pole figures from individual orientations: every orientation of an orientation
// file drawn as points for the reflections of an hkl file, one pole figure or a series of up to
// 16, on a printer, the screen or into a PostScript file. The plot is the result: nothing is
// reported.
kit::Module& gamoModule();
void GAMOLoad();

// The hkl file `path` on the form: its path, and the lattice of its first line in Text1 ..
// Text6. A file that cannot be read is only a warning (the boxes keep their texts); false then.
bool GAMOrefresh(const QString& path);

}  // namespace quindol
