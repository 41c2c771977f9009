#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/OdfInputFrame.h"
#include "kit/Workbench.h"

#include <cstdint>

namespace quindol {

class FormDRAV;
class FormTENSOR;

// DRAV calculates the tensor properties of a polycrystal from a binary ODF and a
// single-crystal tensor. Opening it from the menu passes through the tensor dialog
// (FormTENSOR), where the tensor is entered and saved to its file; its OK leads on to the
// workbench form (FormDRAV), its Cancel ends the opening.

// The run contract: DRAV.CFG, DRAV1.INP (the ODF), DRAV2.INP (the tensor file), "DRAV2".
const kit::Program& dravProgram();
// DRAV's ODF boxes are TextTitleYOD and TextFileYOD, its Change File DRAVChangeFile1.
kit::OdfInputFrame dravOdfFrame();

DatasetRecord& dravRecord();
FormDRAV* loadedDravForm();
FormTENSOR* loadedTensorForm();
// Set (-1) when the tensor dialog is left with Cancel; DRAVLoad clears it again.
std::int16_t& TensorCancelled();

void DRAVLoad(bool showTensorFirst);
void DRAVReadCFG();
void DRAVDefault();
void DRAVrefresh(const QString& path);
void DRAVUpdate();
void DRAVSave();
void DRAVRun();
void DRAVDescribeCfg(kit::ConfigLines& cfg, DatasetRecord& r);

void TENSORGridSetup();
void TENSORInitGrid(int rank);
void TENSORRefresh(const QString& path);
void TENSORUpdate();
void TENSORSaveError();
void TENSORWriteTensor();
void TENSORAccept();

}  // namespace quindol
