/*
 * Reads a popLA text file into pole figures, one block at a time. readEpfFile skips blank lines
 * and hands each other line to readBlock as a title. readBlock reads the grid line from fixed
 * columns and works out the number of rings and of values per ring. It then reads exactly that
 * many values, ring by ring, leaving the cursor on the last value line. Each value's azimuth is
 * its index times the azimuth step, and each ring's tilt is its index times the polar step.
 */
#include "EpfReader.h"

#include "Fields.h"
#include "ImportFailure.h"
#include "TextLines.h"

#include <cmath>

namespace import {

namespace {

constexpr std::size_t kFieldWidth = 4;
constexpr std::size_t kValuesPerLine = 18;

// Returns columns first to last, counted from 1 and inclusive, clipped at the end of the line; the
// result is empty when the line stops before first.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() < first) return {};
    return line.substr(first - 1, std::min(line.size(), last) - (first - 1));
}

double gridNumber(const TextLines& lines, std::string_view line, std::size_t first, const char* what) {
    // Takes five columns from first: for first 5 that is columns 5 to 9 of the grid line.
    const std::string_view field = trimmedView(columns(line, first, first + 4));
    if (field.empty())
        throw ImportFailure(lines.where(first) + " (" + what + "): columns " + std::to_string(first) + " to "
                            + std::to_string(first + 4) + " are empty");
    return realField(lines, field, first, what);
}

int digit(const TextLines& lines, std::string_view line, std::size_t column, const char* what) {
    const std::string_view field = trimmedView(columns(line, column, column));
    // A blank column reads as 0.
    if (field.empty()) return 0;
    return integerField(lines, field, column, what);
}

MeasuredPoleFigure readBlock(TextLines& lines, std::string_view titleLine) {
    MeasuredPoleFigure figure;
    figure.title = std::string(trimmedView(titleLine));
    std::string_view line;
    if (!lines.next(line)) throw ImportFailure(lines.fileName() + " ends after the title on line " + std::to_string(lines.number()));
    figure.h = digit(lines, line, 2, "h");
    figure.k = digit(lines, line, 3, "k");
    figure.l = digit(lines, line, 4, "l");
    const double polarStep = gridNumber(lines, line, 5, "polar step");
    const double polarMax = gridNumber(lines, line, 10, "largest polar angle");
    const double azimuthStep = gridNumber(lines, line, 15, "azimuth step");
    const double azimuthMax = gridNumber(lines, line, 20, "largest azimuth");
    if (!(polarStep > 0 && polarStep <= 90) || !(polarMax >= 0 && polarMax <= 90))
        throw ImportFailure(lines.where(5) + ": the polar step and largest polar angle must lie in 0 to 90 degrees");
    if (!(azimuthStep >= 1 && azimuthStep <= 360) || !(azimuthMax > 0 && azimuthMax <= 360))
        throw ImportFailure(lines.where(15) + ": the azimuth step and largest azimuth must lie in 1 to 360 degrees");
    // Rings include both ends: step 5 and largest angle 80 give 80 / 5 + 1 = 17 rings.
    const int rings = static_cast<int>(std::lround(polarMax / polarStep)) + 1;
    const bool wholeCircle = azimuthMax > 360.0 - 1e-6;
    // On the whole circle, azimuth 360 is azimuth 0 again and is not stored, so step 5 gives 72
    // values. A partial circle includes its end, so a largest azimuth of 355 with step 5 also
    // gives 355 / 5 + 1 = 72.
    const int perRing = wholeCircle ? static_cast<int>(std::lround(360.0 / azimuthStep))
                                    : static_cast<int>(std::lround(azimuthMax / azimuthStep)) + 1;
    for (int ring = 0; ring < rings; ++ring) {
        MeasuredScan scan;
        scan.tilt = ring * polarStep;
        while (static_cast<int>(scan.value.size()) < perRing) {
            if (!lines.next(line))
                throw ImportFailure(lines.fileName() + " ends in ring " + std::to_string(ring + 1) + " of \"" + figure.title
                                    + "\" after " + std::to_string(scan.value.size()) + " of its "
                                    + std::to_string(perRing) + " values");
            std::size_t onLine = 0;
            // Fields of four columns start at columns 2, 6, 10 and so on, so eighteen fields fill
            // columns 2 to 73. A blank field ends the line early. Once the ring is full the rest
            // of the line is not read, so each ring begins on a new line, and 72 values take four
            // lines.
            for (std::size_t f = 0; f < kValuesPerLine && static_cast<int>(scan.value.size()) < perRing; ++f) {
                const std::size_t first = 2 + kFieldWidth * f;
                const std::string_view field = trimmedView(columns(line, first, first + kFieldWidth - 1));
                if (field.empty()) break;
                const double value = realField(lines, field, first, "value");
                scan.azimuth.push_back(static_cast<double>(scan.value.size()) * azimuthStep);
                scan.value.push_back(value);
                ++onLine;
            }
            if (onLine == 0)
                throw ImportFailure(lines.where(2) + ": ring " + std::to_string(ring + 1) + " of \"" + figure.title
                                    + "\" holds " + std::to_string(scan.value.size()) + " values, "
                                    + std::to_string(perRing) + " expected");
            // Only the text after column 73 is checked here.
            if (line.size() > 1 + kFieldWidth * kValuesPerLine && !trimmedView(line.substr(1 + kFieldWidth * kValuesPerLine)).empty())
                throw ImportFailure(lines.where(2 + kFieldWidth * kValuesPerLine) + ": more than "
                                    + std::to_string(kValuesPerLine) + " values on a line");
        }
        figure.scans.push_back(std::move(scan));
    }
    return figure;
}

}  // namespace

std::vector<MeasuredPoleFigure> readEpfFile(const std::filesystem::path& path) {
    TextLines lines(path);
    std::vector<MeasuredPoleFigure> figures;
    std::string_view line;
    while (lines.next(line)) {
        if (trimmedView(line).empty()) continue;  // the empty line closing a block
        figures.push_back(readBlock(lines, line));
    }
    if (figures.empty()) throw ImportFailure(path.string() + " holds no pole figure");
    return figures;
}

}  // namespace import
