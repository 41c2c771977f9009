#pragma once

#include <QString>

namespace quindol::kit {

// Before a plotting program runs: when its last PostScript plot <CODE>.EPS (or <CODE>.PS) is
// still in WorkDir, every ".EPS" (or ".PS") file there is removed, so that no page of an
// earlier plot is taken for the new one.
void removeOldPlots(const QString& code);

}  // namespace quindol::kit
