#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/Workbench.h"

namespace quindol {

class FormKUPA;

// KUPA calculates wave-velocity surfaces (p, s1, s2) from a stiffness tensor and a density.
// The tensor file may hold several sets; Skip Set steps through them (the file stays open as
// file number 1 between presses). The set shown is written to KUPA.TEN, the program's input.

const kit::Program& kupaProgram();
DatasetRecord& kupaRecord();
FormKUPA* loadedKupaForm();

void KUPALoad();
void KUPAReadCFG();
void KUPADefault();
void KUPArefresh(const QString& path, bool restart);
void KUPAUpdate();
void KUPASave();
void KUPARun();
void KUPASkip();
void KUPAGridSetup();
void KUPAWriteTensor();
void KUPADescribeCfg(kit::ConfigLines& cfg, DatasetRecord& r);

}  // namespace quindol
