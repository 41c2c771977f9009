#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/ConfigLines.h"

namespace quindol {

// The contour systems of the plotting programs: levels in hundredths of multiples of a random
// distribution (100 = 1 m.r.d.).
enum class ContourSystem { Logarithmic = 1, Linear = 2 };

// The levels a workbench starts from when its contour system is chosen. Logarithmic: 14 levels
// 50 .. 4525, a factor of about 1.41 apart (the boxes after them emptied); linear: 20 levels
// 0, 20, .., 380, the number in use left as it is.
void initContours(DatasetRecord& record, ContourSystem system);

// The levels of a configuration file: M = NumContours, then one level a line.
void describeContourLines(kit::ConfigLines& cfg, DatasetRecord& r);

}  // namespace quindol
