#pragma once

#include "kit/Module.h"

namespace quindol {

// The TIRK workbench: weights the orientations of a component file by an ODF. The program
// reads the ODF from TIRK1.INP and the component file from TIRK2.INP; its result, the
// components with their ODF weights, is copied next to the component file.
kit::Module& tirkModule();

void TIRKLoad();
// The path of the ODF (odf true) or of the component file; then the ODF's header again.
void TIRKrefresh(const QString& path, bool odf);

}  // namespace quindol
