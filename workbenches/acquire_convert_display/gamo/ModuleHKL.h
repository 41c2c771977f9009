#pragma once

#include "acquire_convert_display/gamo/FormHKL.h"

namespace quindol {

// The hkl-file dialog of GAMO. HKLLoad shows it with a cubic lattice; HKLRun (OK) writes the
// new file from the dialog and shows it on the GAMO form.
void HKLLoad();
void HKLRun();
FormHKL* loadedHklDialog();

// "Create New" of the GAMO form: the form makes room for the dialog and comes back after it.
void createHklFile(kit::WorkbenchForm& gamo);

}  // namespace quindol
