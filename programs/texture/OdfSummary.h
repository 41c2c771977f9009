#pragma once

// The lines a listing gives about a binary ODF it read: titles, codes, lattice, the header's
// values, the box and the statistics of the values themselves.

#include "BinaryOdf.h"
#include "OdfQuadrature.h"

#include <string>
#include <vector>

namespace texture {

struct OdfSummary {
    std::vector<std::string> lines;
    OdfStatistics statistics;
};

// `what` names the file's kind on the first line ("Binary ODF"), `fileName` the file.
OdfSummary odfSummary(const BinaryOdf& odf, const std::string& what, const std::string& fileName);

}  // namespace texture
