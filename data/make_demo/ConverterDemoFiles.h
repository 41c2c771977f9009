#pragma once

#include <string>

namespace demo {

// The inputs of the small converters, made from DEMO1.XPa and DEMO1.YOa already in `directory`:
// DEMO1.STa  the demonstration ODF as a standard listing (the texture library's layout)
// DEMO6.XPa  measured and recalculated pole figures, as DOSA leaves them (.XPX): the measured
//            ones first, seen by an area detector up to a polar angle of 75 degrees but for
//            the shadow of the beam stop's arm, then the recalculated ones, complete
// DEMO6.XTa  the detector's tag figures (.XFT): 100 where it measured, 0 where it did not
// DEMOMac.XPa  DEMO1.XPa with Macintosh line ends (a carriage return only)
bool writeConverterInputs(const std::string& directory);

}  // namespace demo
