#include "registry.h"

#include "app/WorkbenchCatalog.h"
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "harmonic/biva/ModuleBIVA.h"
#include "harmonic/fobe/ModuleFOBE.h"
#include "harmonic/jema/ModuleJEMA.h"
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
    registerWorkbench("FOBE", FOBELoad);
    registerWorkbench("JEMA", JEMALoad);
    registerWorkbench("BIVA", BIVALoad);
}

}  // namespace quindol
