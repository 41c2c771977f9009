#include "OdfSectionFile.h"

#include "PoleFigureBlockText.h"
#include "ProgramRun.h"
#include "StandardListing.h"

#include <algorithm>

namespace rova {
namespace {

using programs::formatted;
using programs::trimmed;

std::string cut(const std::string& text, std::size_t width) { return text.substr(0, std::min(text.size(), width)); }

std::string padded(const std::string& text, std::size_t width) {
    std::string out = cut(text, width);
    out.resize(width, ' ');
    return out;
}

}  // namespace

int sectionAzimuths(const texture::OdfBox& box) {
    return box.phi1Steps == texture::kTurnNodes ? texture::kTurnNodes : box.phi1Nodes();
}

int sectionValue(double f) { return texture::hundredthsOfMrd(f); }

std::string odfSectionFileText(const texture::BinaryOdf& odf, const std::string& source) {
    const texture::OdfBox& box = odf.box;
    const int step = texture::kNodeStep;
    const int azimuths = sectionAzimuths(box);
    const int phi1Last = (azimuths - 1) * step;
    const int PhiLast = box.PhiSteps * step;
    const std::string title = trimmed(texture::titleLineText(odf.title));
    const auto& l = odf.lattice;
    std::vector<texture::PoleFigureTextBlock> blocks;
    for (int i2 = 0; i2 < box.phi2Nodes(); ++i2) {
        const int phi2 = i2 * step;
        texture::PoleFigureTextBlock b;
        b.titleLine = padded(formatted("phi2 = %d  %s", phi2, title.c_str()), 79) + " ";
        b.headLines = {
            cut(formatted("ODF section phi2 = %d, PHI 0-%d, phi1 0-%d, by %d degrees", phi2, PhiLast, phi1Last, step), 70),
            "Converted by ROVA from the binary ODF " + source,
            trimmed(texture::titleLineText(odf.title2)),
            "Rings: PHI; azimuths: phi1 (Bunge angles in degrees); 100 = 1 m.r.d.",
            formatted("  %6.3f %6.3f %6.3f %7.2f %7.2f %7.2f%5d%5d", l[0], l[1], l[2], l[3], l[4], l[5], odf.crystalCode,
                      odf.sampleCode)};
        b.rangeLine = formatted(" %3d%3d%3d%5.1f%5.1f%5.1f%5.1f%5.1f%5.1f", 0, 0, 0, 0.0, double(PhiLast), double(step),
                                0.0, double(phi1Last), double(step));
        b.azimuths = azimuths;
        for (int j = 0; j < box.PhiNodes(); ++j)
            for (int i1 = 0; i1 < azimuths; ++i1) b.values.push_back(sectionValue(odf.at(i1, j, i2)));
        blocks.push_back(std::move(b));
    }
    return texture::poleFigureBlocksText(blocks);
}

}  // namespace rova
