#pragma once

#include "kit/Module.h"
#include "process/nove_rube/RecalculationTable.h"

namespace quindol {

// ModuleNOVE and ModuleRUBE: one declaration serves both twins. Each module owns its record for
// the whole run of Quinwork (Load reinitialises it) and its form, loaded on first use. Error
// boxes and messages carry the twin's code: "NOVEReadCFG", "RUBERun", ...
kit::Module& recalculationModule(Twin twin);

// The menu entries.
void NOVELoad();
void RUBELoad();

}  // namespace quindol
