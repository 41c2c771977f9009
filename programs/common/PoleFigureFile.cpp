#include "PoleFigureFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace programs {
namespace {

constexpr int kValuesPerLine = 18;
constexpr int kFieldWidth = 4;

std::string cut(const std::string& text, std::size_t width) { return text.substr(0, std::min(text.size(), width)); }

std::string padded(const std::string& text, std::size_t width) {
    std::string result = cut(text, width);
    result.resize(width, ' ');
    return result;
}

template <typename... Values>
std::string format(const char* pattern, Values... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// The leading numeric part of a fixed-column field: blanks before it skipped, then an
// optional sign, digits and a decimal part. Nothing when the field holds no digit at all.
std::optional<double> leadingNumber(const std::string& field) {
    std::size_t i = field.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    std::size_t end = i;
    if (field[end] == '-' || field[end] == '+') ++end;
    bool digits = false;
    while (end < field.size() && (std::isdigit(static_cast<unsigned char>(field[end])) || field[end] == '.')) {
        digits = digits || field[end] != '.';
        ++end;
    }
    if (!digits) return std::nullopt;
    return std::strtod(field.substr(i, end - i).c_str(), nullptr);
}

std::string column(const std::string& line, std::size_t first, std::size_t last) {
    if (line.size() < first) return std::string();
    return line.substr(first - 1, std::min(line.size(), last) - (first - 1));
}

// The crystal line (line 6): two characters, then the lattice and the two symmetry codes.
// Codes that are missing or not whole numbers of 1 to 11 stay 0.
void readCodes(const std::string& line, PoleFigureData& figure) {
    std::istringstream in(line.size() > 2 ? line.substr(2) : std::string());
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    if (tokens.size() < 8) return;
    const auto code = [](const std::string& token) {
        char* end = nullptr;
        const long value = std::strtol(token.c_str(), &end, 10);
        return end && *end == '\0' && value >= 1 && value <= 11 ? static_cast<int>(value) : 0;
    };
    figure.crystalCode = code(tokens[6]);
    figure.sampleCode = code(tokens[7]);
}

// The number of rings of a block from its header line: 19 up to a polar maximum of 90, else
// one ring every 5 degrees up to the maximum (at most 180); nothing for a range beyond 90 at
// another step.
std::optional<int> ringCount(const std::string& header) {
    const double last = leadingNumber(column(header, 16, 20)).value_or(0);
    if (!(last > 90.0)) return kGridRings;
    const double step = leadingNumber(column(header, 21, 25)).value_or(kGridStep);
    const double rings = last / kGridStep;
    if (step != kGridStep || last > 180.0 || rings != std::floor(rings)) return std::nullopt;
    return static_cast<int>(rings) + 1;
}

class Lines {
public:
    explicit Lines(std::istream& in) : in_(in) {}
    bool next(std::string& line) {
        if (!std::getline(in_, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number_;
        return true;
    }
    long number() const { return number_; }

private:
    std::istream& in_;
    long number_ = 0;
};

}  // namespace

std::string poleFigureFileText(const std::vector<PoleFigureBlock>& blocks) {
    std::string text;
    for (const PoleFigureBlock& b : blocks) {
        text += padded(b.title, 79) + " \n";
        text += cut(b.info, 70) + "\n";
        for (const std::string& note : b.notes) text += note + "\n";
        text += format("  %6.3f %6.3f %6.3f %7.2f %7.2f %7.2f%5d%5d\n", b.lattice[0], b.lattice[1], b.lattice[2],
                       b.lattice[3], b.lattice[4], b.lattice[5], b.crystalCode, b.sampleCode);
        text += format(" %3d%3d%3d%5.1f%5.1f%5.1f%5.1f%5.1f%5.1f\n", b.h, b.k, b.l, 0.0, 90.0, double(kGridStep), 0.0,
                       355.0, double(kGridStep));
        for (int ring = 0; ring < kGridRings; ++ring)
            for (int first = 0; first < kGridAzimuths; first += kValuesPerLine) {
                text += ' ';
                for (int a = first; a < first + kValuesPerLine; ++a)
                    text += format("%4d", std::clamp(b.values.at(gridIndex(ring, a)), -999, 9999));
                text += '\n';
            }
        text += '\n';
    }
    return text;
}

PoleFigureRead readPoleFigureFile(std::istream& in, std::size_t maxFigures) {
    PoleFigureRead result;
    Lines lines(in);
    std::string line;
    const auto fail = [&](const std::string& why) {
        result.error = "pole figure " + std::to_string(result.figures.size() + 1) + ", line "
                       + std::to_string(lines.number()) + ": " + why;
        return result;
    };
    while (result.figures.size() < maxFigures && lines.next(line) && !line.empty()) {
        PoleFigureData figure;
        figure.title = cut(line, 79);
        if (line.size() >= 80 && line[79] == '$') return fail("the hexagonal grid layout cannot be plotted");
        for (int skip = 0; skip < 5; ++skip) {
            if (!lines.next(line)) return fail("the file ends inside the block's header");
            if (skip == 0) figure.info = cut(line, 70);
            if (skip == 4) readCodes(line, figure);
        }
        if (!lines.next(line)) return fail("the file ends before the header line of H, K and L");
        figure.h = static_cast<int>(std::lround(leadingNumber(column(line, 2, 4)).value_or(0)));
        figure.k = static_cast<int>(std::lround(leadingNumber(column(line, 5, 7)).value_or(0)));
        figure.l = static_cast<int>(std::lround(leadingNumber(column(line, 8, 10)).value_or(0)));
        const std::optional<int> rings = ringCount(line);
        if (!rings) return fail("the polar range and step (columns 11 to 25) are not usable: beyond 90 degrees the "
                                "rings go by 5 degrees up to at most 180");
        figure.rings = *rings;
        figure.phiMax = leadingNumber(column(line, 31, 35)).value_or(0);
        if (figure.phiMax == 360.0) figure.phiMax = 355.0;
        figure.phiStep = leadingNumber(column(line, 36, 40)).value_or(0);
        if (!(figure.phiStep > 0) || !(figure.phiMax > 0) || figure.phiMax > 360.0)
            return fail("the azimuth range and step (columns 31 to 40) are not usable");
        figure.azimuths = static_cast<int>(std::lround(figure.phiMax / figure.phiStep)) + 1;
        if (figure.azimuths < 2 || figure.azimuths > 3601)
            return fail("the azimuth range and step (columns 31 to 40) give " + std::to_string(figure.azimuths)
                        + " values a ring");
        // 18 values a line, so a ring takes as many lines as its values need (4 for the
        // full circle, 2 for a quadrant of 19 azimuths)
        const int linesPerRing = (figure.azimuths + kValuesPerLine - 1) / kValuesPerLine;
        figure.values.reserve(static_cast<std::size_t>(figure.rings) * figure.azimuths);
        for (int ring = 0; ring < figure.rings; ++ring) {
            int count = 0;
            for (int n = 0; n < linesPerRing; ++n) {
                if (!lines.next(line)) return fail("the file ends inside ring " + std::to_string(ring + 1));
                for (int f = 0; f < kValuesPerLine; ++f) {
                    const std::string field = column(line, 2 + kFieldWidth * f, 1 + kFieldWidth * (f + 1));
                    if (field.find_first_not_of(' ') == std::string::npos) break;
                    const std::optional<double> value = leadingNumber(field);
                    if (!value) return fail("\"" + field + "\" is not a number");
                    if (count < figure.azimuths) figure.values.push_back(static_cast<int>(std::lround(*value)));
                    ++count;
                }
            }
            if (count < figure.azimuths)
                return fail("ring " + std::to_string(ring + 1) + " holds " + std::to_string(count) + " values, "
                            + std::to_string(figure.azimuths) + " expected");
        }
        lines.next(line);  // the block's closing line
        result.figures.push_back(std::move(figure));
    }
    return result;
}

}  // namespace programs
