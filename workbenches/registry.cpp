/*
 * Makes one registerWorkbench call per workbench, each pairing a four-letter name string with the
 * procedure that loads that workbench. The included module headers supply those Load procedures.
 * Adding a workbench takes its header include plus one more call below.
 */
#include "registry.h"

#include "acquire_convert_display/bafe/ModuleBAFE.h"
#include "acquire_convert_display/bulm/ModuleBULM.h"
#include "acquire_convert_display/converters/ModuleConverters.h"
#include "acquire_convert_display/drul/ModuleDRUL.h"
#include "acquire_convert_display/gamo/ModuleGAMO.h"
#include "acquire_convert_display/gorm/FormGORM.h"
#include "acquire_convert_display/import/ModuleIMPO.h"
#include "acquire_convert_display/kado/ModuleKADO.h"
#include "acquire_convert_display/lunt/ModuleLUNT.h"
#include "acquire_convert_display/muta/ModuleMUTA.h"
#include "acquire_convert_display/qimb/ModuleQIMB.h"
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "acquire_convert_display/sube/ModuleSUBE.h"
#include "acquire_convert_display/tepa/ModuleTEPA.h"
#include "acquire_convert_display/zarn_zorv/ModuleHexGrid.h"
#include "app/WorkbenchCatalog.h"
#include "harmonic/biva/ModuleBIVA.h"
#include "harmonic/fobe/ModuleFOBE.h"
#include "harmonic/jema/ModuleJEMA.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "harmonic/nuri_voke/ModuleCoefficientFigures.h"
#include "odf/dosa/ModuleDOSA.h"
#include "odf/paxe/ModulePAXE.h"
#include "odf/runi/ModuleRUNI.h"
#include "process/drav/ModuleDRAV.h"
#include "process/kupa/ModuleKUPA.h"
#include "process/nove_rube/ModuleRecalculation.h"
#include "process/orientations/ModuleOrientation.h"
#include "process/orientations/ModuleTIRK.h"
#include "process/pelk/ModulePELK.h"
#include "process/uvra/ModuleUVRA.h"
#include "process/vati/ModuleVATI.h"

namespace quindol {

// The calls run in the order written, and all 38 names are distinct. Each call passes a callable
// taking no arguments, so a Load procedure with any other signature has to be wrapped, as DRAV's
// is.
void registerAllWorkbenches() {
    // One line per workbench, e.g. registerWorkbench("DOSA", DOSALoad);
    registerWorkbench("DOSA", DOSALoad);
    registerWorkbench("NOVE", NOVELoad);
    registerWorkbench("RUBE", RUBELoad);
    // VATILoad is declared in ModuleVATI.h beside vatiModule(), which returns the kit::Module for
    // that workbench.
    registerWorkbench("VATI", VATILoad);
    registerWorkbench("ROVA", ROVALoad);
    registerWorkbench("KESA", KESALoad);
    registerWorkbench("RUNI", RUNILoad);
    registerWorkbench("PAXE", PAXELoad);
    registerWorkbench("DUMK", DUMKLoad);
    registerWorkbench("WEDR", WEDRLoad);
    registerWorkbench("PEDU", PEDULoad);
    registerWorkbench("TEVI", TEVILoad);
    registerWorkbench("QIMB", QIMBLoad);
    registerWorkbench("FOBE", FOBELoad);
    registerWorkbench("JEMA", JEMALoad);
    registerWorkbench("BIVA", BIVALoad);
    registerWorkbench("GORM", GORMLoad);
    registerWorkbench("LUNT", LUNTLoad);
    // ZARN and ZORV are separate catalog entries, each with its own Load procedure.
    registerWorkbench("ZARN", ZARNLoad);
    registerWorkbench("ZORV", ZORVLoad);
    registerWorkbench("BULM", BULMLoad);
    registerWorkbench("KADO", KADOLoad);
    // DRAVLoad takes a bool, so this lambda fixes it to true. That gives the argument-free form
    // the other entries pass directly. What the flag changes is decided inside DRAVLoad.
    registerWorkbench("DRAV", [] { DRAVLoad(true); });
    registerWorkbench("KUPA", KUPALoad);
    registerWorkbench("PELK", PELKLoad);
    registerWorkbench("BAFE", BAFELoad);
    registerWorkbench("SUBE", SUBELoad);
    registerWorkbench("DRUL", DRULLoad);
    registerWorkbench("UVRA", UVRALoad);
    registerWorkbench("NURI", NURILoad);
    registerWorkbench("VOKE", VOKELoad);
    registerWorkbench("TEPA", TEPALoad);
    registerWorkbench("MUTA", MUTALoad);
    registerWorkbench("GAMO", GAMOLoad);
    registerWorkbench("ZUDE", ZUDELoad);
    registerWorkbench("SAVU", SAVULoad);
    registerWorkbench("TIRK", TIRKLoad);
    // Nothing in this function depends on IMPO coming last.
    registerWorkbench("IMPO", IMPOLoad);
}

}  // namespace quindol
