#pragma once

#include "MeasuredPoleFigure.h"

#include <filesystem>
#include <vector>

// The popLA-style pole-figure text files (".epf" corrected, ".raw" as measured). One block per
// pole figure:
//   line 1  the title
//   line 2  fixed columns: 2-4 h, k, l (one digit each), 5-9 polar step, 10-14 largest polar
//           angle, 15-19 azimuth step, 20-24 largest azimuth (360: the whole circle); the rest
//           of the line is not used
//   then    one ring per polar angle from 0 to the largest by the step, each ring starting a
//           new line: its values (azimuth 0 upward by the step) in fields of four columns after
//           one blank, eighteen to a line
//   last    an empty line (may be missing at the end of the file)
// Values are kept as they stand (counts, or hundredths of m.r.d.).
namespace import {

std::vector<MeasuredPoleFigure> readEpfFile(const std::filesystem::path& path);  // throws ImportFailure

}  // namespace import
