/*
 * Reads the header of a .ctf map once, then one point line per call of next. The constructor
 * consumes header lines until the column line. A "Phases" line sets how many following lines are
 * read as phases. The line whose first tab field is "Phase" is split into column names, and after
 * it the lines_ cursor stands at the first point. position_ maps each column kind to its place in
 * a point line, and columns_ maps each place back to its kind; next and value rely on this pair,
 * and fields_ is reused for every line.
 */
#include "CtfReader.h"

#include "Fields.h"
#include "ImportFailure.h"
#include "SymmetryCodes.h"

#include <cmath>

namespace import {

namespace {

// Indexed by the Column enum, so the order here must match it.
constexpr const char* kColumnNames[] = {"Phase", "X", "Y", "Z", "Bands", "Error", "Euler1", "Euler2", "Euler3",
                                        "MAD", "BC", "BS"};

}  // namespace

CtfReader::CtfReader(TextLines& lines) : lines_(lines) {
    std::string_view line;
    std::size_t phasesLeft = 0;
    bool phasesSeen = false;
    // splitTabs yields at least one field even for an empty line, so fields_.front() below is
    // always valid.
    while (lines_.next(line)) {
        splitTabs(line, fields_);
        if (phasesLeft > 0) {
            readPhase(line);
            --phasesLeft;
            continue;
        }
        if (fields_.front() == "Phases") {
            if (fields_.size() < 2) throw ImportFailure(lines_.where() + ": \"Phases\" without their number");
            // A count of 0 passes here but leaves phases_ empty, which the check after the loop
            // refuses.
            const double count = realValue(lines_.where(2), fields_[1], "number of phases");
            if (count != std::floor(count) || count < 0 || count > 1000)
                throw ImportFailure(lines_.where(2) + ": the number of phases " + std::string(fields_[1])
                                    + " is not 0 to 1000");
            phasesLeft = static_cast<std::size_t>(count);
            phasesSeen = true;
            continue;
        }
        if (fields_.front() == "Phase") {
            readColumns(line);
            break;
        }
    }
    // The loop also ends at the end of the file; then no column line was split and columns_ stays
    // empty.
    if (columns_.empty())
        throw ImportFailure(lines_.fileName() + ": no column line (\"Phase X Y Bands Error Euler1 ...\") before line "
                            + std::to_string(lines_.number() + 1));
    if (!phasesSeen || phases_.empty())
        throw ImportFailure(lines_.fileName() + ": the header names no phase (no \"Phases\" line with its phases)");
}

void CtfReader::readPhase(std::string_view line) {
    const std::string where = lines_.where();
    if (fields_.size() < 4)
        throw ImportFailure(where + ": a phase line holds lattice lengths, angles, name and Laue group; this one holds "
                            + std::to_string(fields_.size()) + " values");
    EbsdPhase phase;
    // Phases are numbered from 1 in the order of their lines; these are the numbers point lines
    // give in their Phase column.
    phase.number = static_cast<int>(phases_.size()) + 1;
    std::vector<std::string_view> parts;
    // Group 0 is the lengths field and group 1 the angles field, each split on ";" into exactly
    // three values. "3.61;3.61;3.61" fills lattice[0..2] and "90;90;90" fills lattice[3..5], while
    // "3.61;3.61" is refused.
    for (std::size_t group = 0; group < 2; ++group) {
        std::string_view text = fields_[group];
        parts.clear();
        for (std::size_t first = 0;;) {
            const std::size_t semicolon = text.find(';', first);
            parts.push_back(text.substr(first, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - first));
            if (semicolon == std::string_view::npos) break;
            first = semicolon + 1;
        }
        if (parts.size() != 3)
            throw ImportFailure(lines_.where(group + 1) + ": " + (group == 0 ? "the lattice lengths" : "the lattice angles")
                                + " are three values separated by \";\"");
        for (std::size_t i = 0; i < 3; ++i)
            phase.lattice[group * 3 + i] = realValue(lines_.where(group + 1), parts[i], "lattice");
    }
    phase.name = std::string(fields_[2]);
    // The field is read as a real first so that "3.5" can be refused; the int cast alone would
    // turn it into 3.
    const double laue = realValue(lines_.where(4), fields_[3], "Laue group");
    phase.vendorSymmetry = static_cast<int>(laue);
    const std::optional<int> code = crystalCodeOfLaueGroup(phase.vendorSymmetry);
    if (!code || laue != std::floor(laue))
        throw ImportFailure(lines_.where(4) + ": the Laue group " + std::string(fields_[3]) + " is not 1 to 11");
    phase.crystalCode = *code;
    (void)line;
    phases_.push_back(phase);
}

void CtfReader::readColumns(std::string_view line) {
    splitFields(line, fields_);
    // Columns are matched by exact name, so their order in the file is free. position_ stores
    // places counted from 1, so 0 can mean absent.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        int kind = -1;
        for (int k = 0; k < kColumns; ++k)
            if (fields_[i] == kColumnNames[k]) kind = k;
        if (kind < 0)
            throw ImportFailure(lines_.where(i + 1) + ": the column \"" + std::string(fields_[i])
                                + "\" is not one of Phase, X, Y, Z, Bands, Error, Euler1, Euler2, Euler3, MAD, BC, BS");
        if (position_[static_cast<std::size_t>(kind)] != 0)
            throw ImportFailure(lines_.where(i + 1) + ": the column \"" + std::string(fields_[i]) + "\" stands twice");
        position_[static_cast<std::size_t>(kind)] = static_cast<int>(i) + 1;
        columns_.push_back(static_cast<Column>(kind));
    }
    // Only the three angles are required; every other column falls back to a default in next.
    for (Column needed : {Euler1, Euler2, Euler3})
        if (position_[needed] == 0)
            throw ImportFailure(lines_.where() + ": the column line has no \"" + kColumnNames[needed] + "\"");
}

// Precondition: the column is present. Its position, counted from 1, becomes an index into
// fields_.
double CtfReader::value(Column column, const char* what) const {
    const int at = position_[column];
    return realField(lines_, fields_[static_cast<std::size_t>(at - 1)], static_cast<std::size_t>(at), what);
}

bool CtfReader::next(EbsdPoint& point) {
    std::string_view line;
    for (;;) {
        if (!lines_.next(line)) return false;
        if (!trimmedView(line).empty()) break;
    }
    splitFields(line, fields_);
    // A point line must hold exactly one value per named column. With eleven columns and a line of
    // ten values, missing is 10, so the error points at column 11 and names columns_[10].
    if (fields_.size() < columns_.size()) {
        const std::size_t missing = fields_.size();
        throw ImportFailure(lines_.where(missing + 1) + ": the line ends after " + std::to_string(missing)
                            + " values; column " + std::to_string(missing + 1) + " (" + kColumnNames[columns_[missing]]
                            + ") is missing");
    }
    if (fields_.size() > columns_.size())
        throw ImportFailure(lines_.where(columns_.size() + 1) + ": the line holds " + std::to_string(fields_.size())
                            + " values; the column line names " + std::to_string(columns_.size()));
    // Columns that are read below are skipped here. The rest, including X, Y and BS, which are not
    // kept, must still be numbers, so a stray word in any column fails the line.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column c = columns_[i];
        if (c == Phase || c == Bands || c == Error || c == Euler1 || c == Euler2 || c == Euler3) continue;
        realField(lines_, fields_[i], i + 1, kColumnNames[c]);
    }
    point.bunge = {value(Euler1, "Euler1"), value(Euler2, "Euler2"), value(Euler3, "Euler3")};
    // Without a Phase column every point is phase 1; without Bands or Error a point counts as
    // solved.
    point.phase = position_[Phase] ? integerField(lines_, fields_[static_cast<std::size_t>(position_[Phase] - 1)],
                                                  static_cast<std::size_t>(position_[Phase]), "Phase")
                                   : 1;
    const int bands = position_[Bands] ? integerField(lines_, fields_[static_cast<std::size_t>(position_[Bands] - 1)],
                                                      static_cast<std::size_t>(position_[Bands]), "Bands")
                                       : 1;
    const int error = position_[Error] ? integerField(lines_, fields_[static_cast<std::size_t>(position_[Error] - 1)],
                                                      static_cast<std::size_t>(position_[Error]), "Error")
                                       : 0;
    point.quality = position_[MAD] ? value(MAD, "MAD") : 0.0;
    point.weight = position_[BC] ? value(BC, "BC") : 1.0;
    // solved ignores the phase, so a phase-0 point with bands and error code 0 is solved but not
    // indexed.
    point.solved = bands > 0 && error == 0;
    point.indexed = point.phase != 0 && point.solved;
    // When the Phase column is absent the phase is 1 and the constructor has made phases_
    // non-empty, so this check cannot fire with position 0.
    if (point.phase < 0 || point.phase > static_cast<int>(phases_.size()))
        throw ImportFailure(lines_.where(static_cast<std::size_t>(position_[Phase])) + ": phase "
                            + std::to_string(point.phase) + " is not among the " + std::to_string(phases_.size())
                            + " phases of the header");
    return true;
}

}  // namespace import
