#include "registry.h"

#include "app/WorkbenchCatalog.h"
#include "acquire_convert_display/converters/ModuleConverters.h"
#include "acquire_convert_display/qimb/ModuleQIMB.h"
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "harmonic/biva/ModuleBIVA.h"
#include "harmonic/fobe/ModuleFOBE.h"
#include "harmonic/jema/ModuleJEMA.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "odf/dosa/ModuleDOSA.h"
#include "odf/runi/ModuleRUNI.h"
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
    registerWorkbench("RUNI", RUNILoad);
    registerWorkbench("DUMK", DUMKLoad);
    registerWorkbench("WEDR", WEDRLoad);
    registerWorkbench("PEDU", PEDULoad);
    registerWorkbench("TEVI", TEVILoad);
    registerWorkbench("QIMB", QIMBLoad);
    registerWorkbench("FOBE", FOBELoad);
    registerWorkbench("JEMA", JEMALoad);
    registerWorkbench("BIVA", BIVALoad);
}

}  // namespace quindol
