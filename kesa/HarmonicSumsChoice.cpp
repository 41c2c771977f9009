#include "HarmonicSumsChoice.h"

#include "FourierHarmonicSums.h"

#include <utility>

namespace kesa {

std::unique_ptr<HarmonicSums> quickerHarmonicSums(const std::vector<Orientation>& orientations,
                                                  const FactorialTables& tables, int lend) {
    // Below kFourierSumsFrom orientations the reference path wins, since the moment grid costs the
    // same whatever the count.
    if (orientations.size() < kFourierSumsFrom) return std::make_unique<ReferenceHarmonicSums>(orientations, tables);
    return std::make_unique<FourierHarmonicSums>(orientations, tables, lend);
}

std::unique_ptr<HarmonicSums> streamedHarmonicSums(StreamedOrientations& read, const FactorialTables& tables,
                                                   int lend) {
    // No moments in `read` means the reference path over the orientations kept there.
    if (!read.moments) return std::make_unique<ReferenceHarmonicSums>(read.orientations, tables);
    FourierMoments moments = std::move(*read.moments);
    // After the move the optional is emptied, so `read` no longer offers moments. A second call
    // would take the reference path on read.orientations.
    read.moments.reset();
    return std::make_unique<FourierHarmonicSums>(std::move(moments), tables, lend);
}

}  // namespace kesa
