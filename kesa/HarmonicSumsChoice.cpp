#include "HarmonicSumsChoice.h"

#include "FourierHarmonicSums.h"

namespace kesa {

std::unique_ptr<HarmonicSums> quickerHarmonicSums(const std::vector<Orientation>& orientations,
                                                  const FactorialTables& tables, int lend) {
    if (orientations.size() < kFourierSumsFrom) return std::make_unique<ReferenceHarmonicSums>(orientations, tables);
    return std::make_unique<FourierHarmonicSums>(orientations, tables, lend);
}

}  // namespace kesa
