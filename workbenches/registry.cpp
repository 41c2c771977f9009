#include "registry.h"

#include "app/WorkbenchCatalog.h"
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "odf/dosa/ModuleDOSA.h"
#include "process/drav/ModuleDRAV.h"
#include "process/kupa/ModuleKUPA.h"
#include "process/nove_rube/ModuleRecalculation.h"
#include "process/pelk/ModulePELK.h"
#include "process/vati/ModuleVATI.h"

namespace quindol {

void registerAllWorkbenches() {
    // One line per workbench, e.g. registerWorkbench("DOSA", DOSALoad);
    registerWorkbench("DOSA", DOSALoad);
    registerWorkbench("NOVE", NOVELoad);
    registerWorkbench("RUBE", RUBELoad);
    registerWorkbench("VATI", VATILoad);
    registerWorkbench("ROVA", ROVALoad);
    registerWorkbench("KESA", KESALoad);
    registerWorkbench("DRAV", [] { DRAVLoad(true); });
    registerWorkbench("KUPA", KUPALoad);
    registerWorkbench("PELK", PELKLoad);
}

}  // namespace quindol
