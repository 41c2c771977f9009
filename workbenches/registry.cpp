#include "registry.h"

#include "app/WorkbenchCatalog.h"
#include "acquire_convert_display/bafe/ModuleBAFE.h"
#include "acquire_convert_display/drul/ModuleDRUL.h"
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "acquire_convert_display/sube/ModuleSUBE.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "odf/dosa/ModuleDOSA.h"
#include "process/nove_rube/ModuleRecalculation.h"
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
    registerWorkbench("BAFE", BAFELoad);
    registerWorkbench("SUBE", SUBELoad);
    registerWorkbench("DRUL", DRULLoad);
}

}  // namespace quindol
