#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/Params.h"
#include "kit/Workbench.h"

#include <QString>

namespace quindol {

class FormDOSA;

// The DOSA workbench: the ODF calculated from measured pole figures by the program DOSA.
// The module owns its record for the whole run of Quinwork; DOSALoad reinitialises it.

extern const kit::Program kDOSA;

DatasetRecord& dosaRecord();
// The form, loaded on first use.
FormDOSA& dosaForm();
// The form when it is loaded, else nullptr.
FormDOSA* dosaFormIfLoaded();

// The iteration parameters, declared once: the form's Frame2, their checks, Update, Save, Default.
const kit::ParamFrame& dosaIterationFrame();

// The lines of DOSA.CFG, read and written from this one description.
void describeDOSACfg(kit::ConfigLines& cfg, DatasetRecord& record);

void DOSALoad();
void DOSAReadCFG();
void DOSADefault();
// Reads the pole-figure file `path` into the record; `reset` makes every pole figure used
// again without overlaps. Then DOSAUpdate.
void DOSARefresh(const QString& path, bool reset);
void DOSAUpdate();
void DOSAClearRows();
bool DOSACheck();
void DOSASave();
void DOSARun();

}  // namespace quindol
