#include "ConverterDemoFiles.h"

#include "BinaryOdf.h"
#include "PoleFigureBlockText.h"
#include "StandardListing.h"

#include <fstream>
#include <iterator>

namespace demo {

namespace {

std::string load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool save(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Where the demonstration's area detector saw the sample: polar angles up to 75 degrees, but
// for the shadow of the beam stop's arm (azimuths 175 to 185 from a polar angle of 60 on).
constexpr int kLastMeasuredRing = 15;   // 75 degrees
constexpr int kShadowFromRing = 12;     // 60 degrees
constexpr int kShadowAzimuths[] = {35, 36, 37};  // 175, 180, 185 degrees

bool measured(int ring, int azimuth) {
    if (ring > kLastMeasuredRing) return false;
    if (ring < kShadowFromRing) return true;
    for (int a : kShadowAzimuths)
        if (azimuth == a) return false;
    return true;
}

// The measured figures: the model's values where the detector saw the sample, 0 elsewhere, and
// the measured polar range in the range line.
texture::PoleFigureTextBlock experimental(texture::PoleFigureTextBlock block) {
    for (int ring = 0; ring < block.rings(); ++ring)
        for (int a = 0; a < block.azimuths; ++a)
            if (!measured(ring, a)) block.values[static_cast<std::size_t>(ring) * block.azimuths + a] = 0;
    block.rangeLine.replace(15, 5, " 75.0");
    return block;
}

texture::PoleFigureTextBlock recalculated(texture::PoleFigureTextBlock block) {
    block.titleLine = replaceAll(block.titleLine, "(demo) - pole figure", "(demo) - recalculated pole figure");
    block.titleLine.resize(80, ' ');
    return block;
}

// The detector's tags on the grid of each figure: 100 where it measured, 0 where it did not.
texture::PoleFigureTextBlock tags(texture::PoleFigureTextBlock block) {
    block.titleLine = replaceAll(block.titleLine, "(demo) - pole figure", "(demo) - tags of pole figure");
    block.titleLine.resize(80, ' ');
    block.headLines[0] = "Tags: 100 where the detector measured, 0 where it did not";
    block.headLines[1] = "Area detector, 5 x 5 degree grid";
    for (int ring = 0; ring < block.rings(); ++ring)
        for (int a = 0; a < block.azimuths; ++a)
            block.values[static_cast<std::size_t>(ring) * block.azimuths + a] = measured(ring, a) ? 100 : 0;
    return block;
}

}  // namespace

bool writeConverterInputs(const std::string& directory) {
    const std::string poleFigures = load(directory + "/DEMO1.XPa");
    const texture::BinaryOdfRead odf = texture::readBinaryOdf(load(directory + "/DEMO1.YOa"));
    const texture::PoleFigureTextRead blocks = texture::readPoleFigureBlocks(poleFigures);
    if (!odf.odf || !blocks.error.empty() || blocks.blocks.empty()) return false;

    // DOSA's pole figures: the measured ones, then the recalculated ones in the same order.
    std::vector<texture::PoleFigureTextBlock> dosa, tagged;
    for (const auto& block : blocks.blocks) dosa.push_back(experimental(block));
    for (const auto& block : blocks.blocks) dosa.push_back(recalculated(block));
    for (const auto& block : blocks.blocks) tagged.push_back(tags(block));

    const std::string unixLines = replaceAll(poleFigures, "\r\n", "\n");
    return save(directory + "/DEMO1.STa", texture::standardListingText(*odf.odf)) &&
           save(directory + "/DEMO6.XPa", texture::poleFigureBlocksText(dosa)) &&
           save(directory + "/DEMO6.XTa", texture::poleFigureBlocksText(tagged)) &&
           save(directory + "/DEMOMac.XPa", replaceAll(unixLines, "\n", "\r"));
}

}  // namespace demo
