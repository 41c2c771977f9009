#pragma once

#include "HarmonicSums.h"
#include "OrientationStream.h"

#include <memory>
#include <vector>

namespace kesa {

// Below this many orientations the defining evaluation is as quick as the moments, whose
// grid and transform cost the same for one orientation as for thousands.
constexpr std::size_t kFourierSumsFrom = 500;

// The quicker way to the sums of a run: the reference path for a few orientations, the
// trigonometric moments otherwise. Both keep references to `orientations` and `tables`.
std::unique_ptr<HarmonicSums> quickerHarmonicSums(const std::vector<Orientation>& orientations,
                                                  const FactorialTables& tables, int lend);

// The sums of what a run read: the reference path on the orientations kept, else the
// moments (taken over from `read`). Keeps references to `read` and `tables`.
std::unique_ptr<HarmonicSums> streamedHarmonicSums(StreamedOrientations& read, const FactorialTables& tables,
                                                   int lend);

}  // namespace kesa
