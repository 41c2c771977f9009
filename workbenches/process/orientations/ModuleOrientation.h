#pragma once

#include "kit/Module.h"
#include "process/orientations/OrientationTable.h"

namespace quindol {

// The ZUDE and SAVU workbenches (OrientationTable.h): ZUDE computes an ODF or MDF quickly from
// individual orientations, SAVU misorientations between pairs of orientations. Both read only
// the header and the number of data lines of the orientation file; the programs read the
// orientations from its copy <CODE>.INP.
kit::Module& orientationModule(OrientationMember member);
kit::Module& zudeModule();
kit::Module& savuModule();

void ZUDELoad();
void SAVULoad();

}  // namespace quindol
