#pragma once

namespace quindol {

// The overlaps dialog of the DOSA workbench. It works on the DOSA module's record and
// underlines the rows of FormDOSA whose pole figures have overlaps.

// Fills the plane list with the checked rows of FormDOSA and shows the dialog modally.
void OVERLAPSShow();
// Shows the overlap set of DOSA pole figure i in the grid.
void OVERLAPSReadWriteCfg(int poleFigure);
// Stores the grid as the overlap set of DOSA pole figure i (weights must add to 100 %).
void OVERLAPSStore(int poleFigure);

}  // namespace quindol
