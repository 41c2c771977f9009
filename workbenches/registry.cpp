#include "registry.h"

#include "app/WorkbenchCatalog.h"

namespace quindol {

void registerAllWorkbenches() {
    // One line per workbench, e.g. registerWorkbench("DOSA", DOSALoad);
}

}  // namespace quindol
