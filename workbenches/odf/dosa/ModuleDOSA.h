#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/Module.h"

namespace quindol {

class FormDOSA;

// The DOSA workbench: the ODF calculated from measured pole figures by the program DOSA.
// The module owns its record for the whole run of Quinwork; DOSALoad reinitialises it.

kit::Module& dosaModule();
DatasetRecord& dosaRecord();
// The form, loaded on first use.
FormDOSA& dosaForm();
// The form when it is loaded, else nullptr.
FormDOSA* dosaFormIfLoaded();

void DOSALoad();
void DOSAReadCFG();
// The selection can be run: at least one row checked, none of them 000 (a box says why not).
bool DOSACheck();

}  // namespace quindol
