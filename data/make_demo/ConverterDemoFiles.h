#pragma once

#include <string>

namespace demo {

// The inputs of the small converters, made from DEMO1.XPa and DEMO1.YOa already in `directory`:
// DEMO1.STa  the demonstration ODF as an ASCII standard file (phi2 sections, 19 x 19 values)
// DEMO6.XPa  experimental and recalculated pole figures, as DOSA leaves them (.XPX)
// DEMO6.XTa  the tag file that marks each of those pole figures (.XFT)
// DEMOMac.XPa  DEMO1.XPa with Macintosh line ends (a carriage return only)
bool writeConverterInputs(const std::string& directory);

}  // namespace demo
