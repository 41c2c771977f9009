#include "SectionFiles.h"

#include "PoleFigureBlockText.h"
#include "ProgramRun.h"
#include "StandardListing.h"
#include "TorusOdf.h"

#include <algorithm>

namespace muta {
namespace {

using programs::formatted;
using programs::trimmed;

std::string cut(const std::string& text, std::size_t width) { return text.substr(0, std::min(text.size(), width)); }

std::string padded(const std::string& text, std::size_t width) {
    std::string out = cut(text, width);
    out.resize(width, ' ');
    return out;
}

std::string rangeText(const AngleRange& r) {
    if (!(r.interval > 0.0) || r.maximum == r.minimum) return formatted("%g", r.minimum);
    return formatted("%g-%g by %g", r.minimum, r.maximum, r.interval);
}

std::string typeText(const SectionLayout& grid) {
    return grid.sectionType == 1 ? "crystal sections" : "sample sections";
}

}  // namespace

std::string sectionFileText(const texture::BinaryOdf& odf, const SectionLayout& grid, const std::string& source) {
    const SectionNames names = sectionNames(grid.convention, grid.sectionType);
    const texture::TorusOdf torus(odf);
    const std::vector<double> sections = grid.ranges[0].values();
    const std::vector<double> polar = grid.ranges[1].values();
    const std::vector<double> azimuth = grid.ranges[2].values();
    const AngleRange& p = grid.ranges[1];
    const AngleRange& a = grid.ranges[2];
    const std::string title = trimmed(texture::titleLineText(odf.title));
    const auto& l = odf.lattice;
    std::vector<texture::PoleFigureTextBlock> blocks;
    for (double section : sections) {
        texture::PoleFigureTextBlock b;
        b.titleLine = padded(formatted("%s = %g  %s", names.section.c_str(), section, title.c_str()), 79) + " ";
        b.headLines = {
            cut(formatted("ODF section %s = %g, %s %s, %s %s", names.section.c_str(), section, names.polar.c_str(),
                          rangeText(p).c_str(), names.azimuth.c_str(), rangeText(a).c_str()),
                70),
            "Transformed by MUTA from the binary ODF " + source,
            trimmed(texture::titleLineText(odf.title2)),
            formatted("Rings: %s; azimuths: %s (%s angles in degrees, %s); 100 = 1 m.r.d.", names.polar.c_str(),
                      names.azimuth.c_str(), names.convention.c_str(), typeText(grid).c_str()),
            formatted("  %6.3f %6.3f %6.3f %7.2f %7.2f %7.2f%5d%5d", l[0], l[1], l[2], l[3], l[4], l[5], odf.crystalCode,
                      odf.sampleCode)};
        b.rangeLine = formatted(" %3d%3d%3d", 0, 0, 0);
        for (double field : {p.minimum, polar.back(), p.interval, a.minimum, azimuth.back(), a.interval, section})
            b.rangeLine += texture::rangeFieldText(field);
        b.azimuths = static_cast<int>(azimuth.size());
        for (double ring : polar)
            for (double at : azimuth)
                b.values.push_back(texture::hundredthsOfMrd(
                    torus.at(sectionPoint(grid.convention, grid.sectionType, section, ring, at))));
        blocks.push_back(std::move(b));
    }
    return texture::poleFigureBlocksText(blocks);
}

std::string freeGridText(const texture::BinaryOdf& odf, const SectionLayout& grid) {
    const SectionNames names = sectionNames(grid.convention, grid.sectionType);
    const texture::TorusOdf torus(odf);
    const std::vector<double> sections = grid.ranges[0].values();
    const std::vector<double> polar = grid.ranges[1].values();
    const std::vector<double> azimuth = grid.ranges[2].values();
    std::string text = "MUTA free-grid sections: \"" + trimmed(texture::titleLineText(odf.title)) + "\"\n";
    text += trimmed(texture::titleLineText(odf.title2)) + "\n";
    text += formatted("%s angles, %s: %s %s; %s %s; %s %s\n", names.convention.c_str(), typeText(grid).c_str(),
                      names.section.c_str(), rangeText(grid.ranges[0]).c_str(), names.polar.c_str(),
                      rangeText(grid.ranges[1]).c_str(), names.azimuth.c_str(), rangeText(grid.ranges[2]).c_str());
    text += formatted("%zu %zu %zu %zu\n", sections.size(), polar.size(), azimuth.size(),
                      sections.size() * polar.size() * azimuth.size());
    text += formatted("%9s%9s%9s%12s\n", names.section.c_str(), names.polar.c_str(), names.azimuth.c_str(), "f");
    for (double section : sections)
        for (double ring : polar)
            for (double at : azimuth)
                text += formatted("%9.3f%9.3f%9.3f%12.5f\n", section, ring, at,
                                  torus.at(sectionPoint(grid.convention, grid.sectionType, section, ring, at)));
    return text;
}

}  // namespace muta
