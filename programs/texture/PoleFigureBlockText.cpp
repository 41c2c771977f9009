#include "PoleFigureBlockText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace texture {
namespace {

constexpr int kFieldWidth = 4;
constexpr int kSmallestValue = -999;
constexpr int kLargestValue = 9999;

// Columns `first` to `last` (from 1) of a line, as far as the line reaches.
std::string columns(const std::string& line, std::size_t first, std::size_t last) {
    if (line.size() < first) return std::string();
    return line.substr(first - 1, std::min(line.size(), last) - (first - 1));
}

// The leading number of a field: blanks skipped, an optional sign, digits and a decimal
// point. Nothing when the field holds no digit there.
std::optional<double> leadingNumber(const std::string& field) {
    const std::size_t start = field.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = start;
    if (field[end] == '-' || field[end] == '+') ++end;
    bool digits = false;
    while (end < field.size() && (std::isdigit(static_cast<unsigned char>(field[end])) || field[end] == '.')) {
        digits = digits || field[end] != '.';
        ++end;
    }
    if (!digits) return std::nullopt;
    return std::strtod(field.substr(start, end - start).c_str(), nullptr);
}

// A value field: its number and nothing after it but blanks ("12ab" is no value).
std::optional<double> wholeFieldNumber(const std::string& field) {
    const std::optional<double> number = leadingNumber(field);
    if (!number) return std::nullopt;
    const std::size_t start = field.find_first_not_of(' ');
    const std::size_t end = field.find_first_not_of("+-0123456789.", start);
    if (end != std::string::npos && field.find_first_not_of(' ', end) != std::string::npos) return std::nullopt;
    return number;
}

double fieldNumber(const std::string& line, std::size_t first, std::size_t last) {
    return leadingNumber(columns(line, first, last)).value_or(0.0);
}

class Lines {
public:
    explicit Lines(const std::string& text) : in_(text) {}
    bool next(std::string& line) {
        if (!std::getline(in_, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number_;
        return true;
    }
    long number() const { return number_; }

private:
    std::istringstream in_;
    long number_ = 0;
};

}  // namespace

RangeFields rangeFields(const std::string& line) {
    RangeFields f;
    f.h = static_cast<int>(std::lround(fieldNumber(line, 2, 4)));
    f.k = static_cast<int>(std::lround(fieldNumber(line, 5, 7)));
    f.l = static_cast<int>(std::lround(fieldNumber(line, 8, 10)));
    f.polarMin = fieldNumber(line, 11, 15);
    f.polarMax = fieldNumber(line, 16, 20);
    f.polarStep = fieldNumber(line, 21, 25);
    f.azimuthMin = fieldNumber(line, 26, 30);
    f.azimuthMax = fieldNumber(line, 31, 35);
    f.azimuthStep = fieldNumber(line, 36, 40);
    return f;
}

std::optional<int> azimuthCount(const RangeFields& f) {
    const double maximum = f.azimuthMax == 360.0 ? 355.0 : f.azimuthMax;
    if (!(f.azimuthStep > 0.0) || !(maximum > 0.0) || maximum > 360.0) return std::nullopt;
    const long count = std::lround(maximum / f.azimuthStep) + 1;
    if (count < 2 || count > 3601) return std::nullopt;
    return static_cast<int>(count);
}

int hundredthsOfMrd(double f) {
    const double hundredths = std::round(100.0 * f);
    return static_cast<int>(std::clamp(hundredths, double(kSmallestValue), double(kLargestValue)));
}

std::string rangeFieldText(double value) {
    char buffer[64];
    for (const char* pattern : {"%5.1f", "%5.2f", "%5.3f"}) {
        std::snprintf(buffer, sizeof buffer, pattern, value);
        if (std::string(buffer).size() <= 5 && std::strtod(buffer, nullptr) == value) return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%5.1f", value);
    return buffer;
}

std::string poleFigureBlocksText(const std::vector<PoleFigureTextBlock>& blocks, int valuesPerLine) {
    std::string text;
    char field[16];
    for (const PoleFigureTextBlock& b : blocks) {
        text += b.titleLine + '\n';
        for (const std::string& line : b.headLines) text += line + '\n';
        text += b.rangeLine + '\n';
        for (int ring = 0; ring < b.rings(); ++ring)
            for (int first = 0; first < b.azimuths; first += valuesPerLine) {
                text += ' ';
                for (int a = first; a < std::min(first + valuesPerLine, b.azimuths); ++a) {
                    std::snprintf(field, sizeof field, "%4d", std::clamp(b.value(ring, a), kSmallestValue, kLargestValue));
                    text += field;
                }
                text += '\n';
            }
        text += '\n';
    }
    return text;
}

PoleFigureTextRead readPoleFigureBlocks(const std::string& text) {
    PoleFigureTextRead result;
    Lines lines(text);
    std::string line;
    const auto fail = [&](const std::string& why) {
        result.error = "pole figure " + std::to_string(result.blocks.size() + 1) + ", line "
                       + std::to_string(lines.number()) + ": " + why;
        return result;
    };
    while (lines.next(line) && !line.empty()) {
        PoleFigureTextBlock block;
        block.titleLine = line;
        if (line.size() >= 80 && line[79] == '$') return fail("the block is in the hexagonal grid layout");
        for (std::string& head : block.headLines)
            if (!lines.next(head)) return fail("the file ends inside the block's header");
        if (!lines.next(block.rangeLine)) return fail("the file ends before the line of H, K, L and the ranges");
        const std::optional<int> azimuths = azimuthCount(rangeFields(block.rangeLine));
        if (!azimuths) return fail("the azimuth range and step (columns 31 to 40) give no usable number of values a ring");
        block.azimuths = *azimuths;
        block.values.reserve(static_cast<std::size_t>(kPoleFigureRings) * block.azimuths);
        for (int ring = 1; ring <= kPoleFigureRings; ++ring) {
            int count = 0;
            while (count < block.azimuths) {
                if (!lines.next(line)) return fail("the file ends inside ring " + std::to_string(ring));
                int onLine = 0;
                for (int f = 0; f < kQuadrantValuesPerLine; ++f) {
                    const std::string field = columns(line, 2 + kFieldWidth * f, 1 + kFieldWidth * (f + 1));
                    if (field.find_first_not_of(' ') == std::string::npos) break;
                    const std::optional<double> value = wholeFieldNumber(field);
                    if (!value) return fail("\"" + field + "\" is not a number");
                    block.values.push_back(static_cast<int>(std::lround(std::clamp(*value, -1e9, 1e9))));
                    ++onLine;
                }
                if (onLine == 0)
                    return fail("ring " + std::to_string(ring) + " holds " + std::to_string(count) + " values, "
                                + std::to_string(block.azimuths) + " expected");
                count += onLine;
            }
            if (count > block.azimuths)
                return fail("ring " + std::to_string(ring) + " holds " + std::to_string(count) + " values, "
                            + std::to_string(block.azimuths) + " expected");
        }
        // The block's closing line is empty; anything else would be the next block's title,
        // swallowed without a word.
        if (lines.next(line) && line.find_first_not_of(" \r") != std::string::npos)
            return fail("the line after ring " + std::to_string(block.rings()) + " is not the empty line that ends the block");
        result.blocks.push_back(std::move(block));
    }
    return result;
}

}  // namespace texture
