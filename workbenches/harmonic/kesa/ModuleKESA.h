#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/Params.h"
#include "kit/Workbench.h"

#include <QString>

namespace quindol {

class FormKESA;

// The KESA workbench: harmonic coefficients from individual orientations, computed by the
// console program KESA. The program's configuration goes to the fixed directory shared with
// the harmonic programs ("KESA.CFG"); the workbench keeps its own settings in WorkDir
// ("KESA2.CFG"). Each opening starts from the demonstration file DEMO2.CPa.

extern const kit::Program kKESA;

DatasetRecord& kesaRecord();
// The options, declared once: the form's FrameOptions, their key filters, Update, Save, Default.
const kit::ParamFrame& kesaOptionsFrame();
// The form, loaded on first use.
FormKESA& kesaForm();
// The form when it is loaded, else nullptr.
FormKESA* kesaFormIfLoaded();

// The eleven lines of both configuration files; only line 3, the orientation file's name,
// differs. Read back (KESA2.CFG), the name and lines 4 to 6 are passed over: they come from
// the orientation file.
void describeKESACfg(kit::ConfigLines& cfg, DatasetRecord& record, const QString& fileName);

void KESALoad();
void KESAReadCFG();
void KESADefault();
void KESArefresh(const QString& path);
void KESAUpdate();
void KESASave();
void KESARun();

}  // namespace quindol
