#pragma once

#include "kit/Module.h"

namespace quindol {

// PAXE calculates a binary ODF from standard components: spherical Gaussian components of a
// component file (".CPT") or fibre components of a fibre file (".CFI"), each of which its
// editor can create from the form.
kit::Module& paxeModule();
void PAXELoad();

// Change File of the fibre file: DataFile2 <- path, its header read, the form updated.
void PAXErefresh2(const QString& path);

}  // namespace quindol
