#include "registry.h"

#include "app/WorkbenchCatalog.h"
#include "odf/dosa/ModuleDOSA.h"

namespace quindol {

void registerAllWorkbenches() {
    // One line per workbench, e.g. registerWorkbench("DOSA", DOSALoad);
    registerWorkbench("DOSA", DOSALoad);
}

}  // namespace quindol
