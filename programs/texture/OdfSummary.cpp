#include "OdfSummary.h"

#include "ProgramRun.h"
#include "StandardListing.h"

namespace texture {

OdfSummary odfSummary(const BinaryOdf& odf, const std::string& what, const std::string& fileName) {
    using programs::formatted;
    using programs::trimmed;
    const OdfBox& box = odf.box;
    const int step = kNodeStep;
    OdfSummary summary;
    summary.statistics = odfStatistics(odf, boxNodeWeights(box));
    const OdfStatistics& s = summary.statistics;
    summary.lines = {
        formatted("%-19s: ", what.c_str()) + fileName + "  \"" + trimmed(titleLineText(odf.title)) + "\"",
        "Second title       : " + trimmed(titleLineText(odf.title2)),
        formatted("Symmetry codes     : crystal %d, sample %d", odf.crystalCode, odf.sampleCode),
        formatted("Lattice            : %g %g %g  %g %g %g", odf.lattice[0], odf.lattice[1], odf.lattice[2], odf.lattice[3],
                  odf.lattice[4], odf.lattice[5]),
        formatted("Header             : OD max %g, OD min %g, texture index %g", odf.odMax, odf.odMin, odf.textureIndex),
        formatted("Box                : phi1 0-%d, PHI 0-%d, phi2 0-%d by %d degrees, %d x %d x %d = %zu values",
                  box.phi1Steps * step, box.PhiSteps * step, box.phi2Steps * step, step, box.phi1Nodes(), box.PhiNodes(),
                  box.phi2Nodes(), box.size()),
        formatted("Values             : max %g, min %g, texture index %g, mean over orientations %g", s.maximum, s.minimum,
                  s.textureIndex, s.mean)};
    return summary;
}

}  // namespace texture
