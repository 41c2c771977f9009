#pragma once

#include "FourierMoments.h"
#include "OrientationReader.h"

#include <array>
#include <optional>
#include <vector>

namespace kesa {

// What a run takes from its orientation file: the orientations themselves when there are
// fewer than the fast path pays off for (the reference path sums them), else only their
// moments, spread block by block while the file is read, so that memory does not grow with
// the number of orientations.
struct StreamedOrientations {
    std::vector<Orientation> orientations;  // weights normalised; empty when the moments are set
    std::optional<FourierMoments> moments;  // of the normalised weights, up to the highest degree
    unsigned long long selected = 0;
    long long linesRead = 0;
    std::optional<std::array<double, 3>> failedAngles;  // as OrientationReadResult
};

// Orientations read per block: large enough that a block keeps the threads busy, small
// enough to stay a few megabytes.
constexpr std::size_t kStreamBlock = std::size_t{1} << 16;

// Reads the data lines as readOrientations does. From the `fewest` orientations on, each
// block is spread onto the moment grid of degree `lend` by `threads` threads while the next
// block is read.
StreamedOrientations streamOrientations(LineReader& lines, const OrientationSelection& selection, int lend,
                                        std::size_t fewest, int threads);

}  // namespace kesa
