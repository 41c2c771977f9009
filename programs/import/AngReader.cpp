#include "AngReader.h"

#include "Fields.h"
#include "ImportFailure.h"
#include "SymmetryCodes.h"

#include <cmath>
#include <numbers>

namespace import {

namespace {

constexpr std::size_t kLeastColumns = 8;
constexpr std::size_t kMostColumns = 14;
// Points without a solution carry 4 pi in each angle.
constexpr double kUnsolvedAngle = 4.0 * std::numbers::pi - 1e-3;

std::string_view firstWord(std::string_view text) {
    const std::size_t end = text.find_first_of(" \t");
    return text.substr(0, end);
}

}  // namespace

AngReader::AngReader(TextLines& lines) : lines_(lines) {
    std::string_view line;
    while (lines_.next(line)) {
        const std::string_view text = trimmedView(line);
        if (text.empty()) continue;
        if (text.front() != '#') {
            lines_.putBack();
            break;
        }
        readHeaderLine(text.substr(1));
    }
    if (phases_.empty())
        throw ImportFailure(lines_.fileName() + ": the header names no phase (no \"# Phase\" line)");
    for (const EbsdPhase& phase : phases_)
        if (phase.vendorSymmetry != 0 && phase.crystalCode == 0)
            throw ImportFailure(lines_.fileName() + ": phase " + std::to_string(phase.number) + " (" + phase.name
                                + ") has the symmetry number " + std::to_string(phase.vendorSymmetry)
                                + ", which no crystal symmetry code matches (1, 2, 22, 4, 42, 3, 32, 6, 62, 23, 43)");
}

void AngReader::readHeaderLine(std::string_view text) {
    text = trimmedView(text);
    std::string_view key = firstWord(text);
    const std::string_view value = trimmedView(text.substr(key.size()));
    if (!key.empty() && key.back() == ':') key.remove_suffix(1);
    const std::string where = lines_.where();
    if (key == "Phase") {
        EbsdPhase phase;
        const double number = realValue(where, firstWord(value), "phase number");
        if (number != std::floor(number) || number < 1 || number > 1000)
            throw ImportFailure(where + ": the phase number " + std::string(value) + " is not 1 to 1000");
        phase.number = static_cast<int>(number);
        phases_.push_back(phase);
        return;
    }
    if (key == "COLUMN_COUNT") {
        const double count = realValue(where, value, "number of columns");
        if (count < kLeastColumns || count > kMostColumns || count != std::floor(count))
            throw ImportFailure(where + ": COLUMN_COUNT " + std::string(value) + " is not "
                                + std::to_string(kLeastColumns) + " to " + std::to_string(kMostColumns));
        columnCount_ = static_cast<int>(count);
        return;
    }
    if (phases_.empty()) return;  // the lines before the first phase describe the microscope
    EbsdPhase& phase = phases_.back();
    if (key == "MaterialName") {
        phase.name = std::string(value);
    } else if (key == "Symmetry") {
        const double symmetry = realValue(where, value, "symmetry");
        phase.vendorSymmetry = static_cast<int>(symmetry);
        phase.crystalCode = crystalCodeOfAngSymmetry(phase.vendorSymmetry).value_or(0);
    } else if (key == "LatticeConstants") {
        splitFields(value, fields_);
        if (fields_.size() < 6) throw ImportFailure(where + ": LatticeConstants holds fewer than six values");
        for (std::size_t i = 0; i < 6; ++i) phase.lattice[i] = realValue(where, fields_[i], "lattice constant");
    }
}

bool AngReader::next(EbsdPoint& point) {
    std::string_view line;
    for (;;) {
        if (!lines_.next(line)) return false;
        const std::string_view text = trimmedView(line);
        if (!text.empty() && text.front() != '#') break;
    }
    splitFields(line, fields_);
    const std::size_t wanted = columnCount_ ? static_cast<std::size_t>(*columnCount_) : kLeastColumns;
    if (fields_.size() < wanted) {
        static const char* const kNames[] = {"phi1", "Phi", "phi2", "x", "y", "image quality", "confidence index", "phase"};
        const std::size_t missing = fields_.size();
        throw ImportFailure(lines_.where(missing + 1) + ": the line ends after " + std::to_string(missing)
                            + " values; column " + std::to_string(missing + 1)
                            + (missing < kLeastColumns ? std::string(" (") + kNames[missing] + ")" : std::string())
                            + " is missing");
    }
    const std::size_t most = columnCount_ ? static_cast<std::size_t>(*columnCount_) : kMostColumns;
    if (fields_.size() > most)
        throw ImportFailure(lines_.where(most + 1) + ": the line holds " + std::to_string(fields_.size())
                            + " values; the layout knows " + std::to_string(most) + " columns");
    constexpr double toDegrees = 180.0 / std::numbers::pi;
    static const char* const kAngles[] = {"phi1", "Phi", "phi2"};
    bool unsolved = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const double radians = realField(lines_, fields_[i], i + 1, kAngles[i]);
        unsolved = unsolved || radians >= kUnsolvedAngle;
        point.bunge[i] = radians * toDegrees;
    }
    for (std::size_t i = 3; i < 6; ++i) realField(lines_, fields_[i], i + 1, i == 5 ? "image quality" : "position");
    point.quality = realField(lines_, fields_[6], 7, "confidence index");
    point.weight = point.quality;
    point.phase = integerField(lines_, fields_[7], 8, "phase");
    for (std::size_t i = kLeastColumns; i < fields_.size(); ++i) realField(lines_, fields_[i], i + 1, "value");
    point.solved = point.quality >= 0.0 && !unsolved;
    point.indexed = point.phase != 0 && point.solved;
    if (point.phase != 0) {
        bool known = false;
        for (const EbsdPhase& phase : phases_) known = known || phase.number == point.phase;
        if (!known)
            throw ImportFailure(lines_.where(8) + ": phase " + std::to_string(point.phase)
                                + " is not among the phases of the header");
    }
    return true;
}

}  // namespace import
