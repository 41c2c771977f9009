#include "ConverterDemoFiles.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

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

// The binary ODF's values after its 198-byte header: phi1, PHI, phi2 each 0 to 90 by 5.
constexpr std::size_t HeaderBytes = 198;
constexpr int N = 19;

float odfValue(const std::string& odf, int phi1, int Phi, int phi2) {
    std::uint32_t bits = 0;
    const std::size_t at = HeaderBytes + 4 * static_cast<std::size_t>((phi1 * N + Phi) * N + phi2);
    for (int b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(odf[at + b])) << (8 * b);
    return std::bit_cast<float>(bits);
}

std::string standardFile(const std::string& odf) {
    std::string text = "Cu sheet, 90% cold rolled (demo) - ODF, standard file\n";
    text += "Bunge angles, phi2 sections, rows PHI 0-90, columns phi1 0-90, 5 deg, m.r.d.\n";
    text += "  1.000 1.000 1.000  90.00  90.00  90.00    7    3\n";
    char buffer[64];
    for (int phi2 = 0; phi2 < N; ++phi2) {
        std::snprintf(buffer, sizeof buffer, "phi2 = %5.1f\n", 5.0 * phi2);
        text += buffer;
        for (int Phi = 0; Phi < N; ++Phi) {
            for (int phi1 = 0; phi1 < N; ++phi1) {
                std::snprintf(buffer, sizeof buffer, "%6.2f", odfValue(odf, phi1, Phi, phi2));
                text += buffer;
            }
            text += '\n';
        }
    }
    return text;
}

// The pole figures' first lines hold the title; the recalculated set says so in it.
std::string recalculated(const std::string& poleFigures) {
    return replaceAll(poleFigures, "(demo) - pole figure", "(demo) - recalculated pole figure");
}

std::string tags(const std::string& poleFigures) {
    std::ostringstream text;
    text << "Cu sheet, 90% cold rolled (demo) - tags: 1 experimental, 2 recalculated\n";
    std::istringstream lines(poleFigures);
    std::string line;
    int count = 0;
    std::string reflections;
    for (std::string previous; std::getline(lines, line); previous = line)
        if (previous.find("  7    3") != std::string::npos) {  // the reflection line follows the crystal line
            reflections += line.substr(0, 12) + '\n';
            ++count;
        }
    text << 2 * count << '\n';
    std::istringstream each(reflections);
    for (int tag : {1, 2}) {
        each.clear();
        each.seekg(0);
        while (std::getline(each, line)) text << line << ' ' << tag << '\n';
    }
    return text.str();
}

}  // namespace

bool writeConverterInputs(const std::string& directory) {
    const std::string poleFigures = load(directory + "/DEMO1.XPa");
    const std::string odf = load(directory + "/DEMO1.YOa");
    if (poleFigures.empty() || odf.size() < HeaderBytes + 4 * N * N * N) return false;
    const std::string unixLines = replaceAll(poleFigures, "\r\n", "\n");
    return save(directory + "/DEMO1.STa", standardFile(odf)) &&
           save(directory + "/DEMO6.XPa", poleFigures + recalculated(poleFigures)) &&
           save(directory + "/DEMO6.XTa", tags(unixLines)) &&
           save(directory + "/DEMOMac.XPa", replaceAll(unixLines, "\n", "\r"));
}

}  // namespace demo
