#include "NuriConfiguration.h"

#include "ListInput.h"
#include "ProgramRun.h"


namespace nuri {
namespace {

std::string unquoted(std::string text) {
    const std::size_t first = text.find('"');
    if (first != std::string::npos) {
        const std::size_t last = text.find('"', first + 1);
        text = text.substr(first + 1, last == std::string::npos ? std::string::npos : last - first - 1);
    }
    return text;
}

}  // namespace

NuriConfigurationRead readNuriConfiguration(std::istream& in) {
    NuriConfigurationRead result;
    NuriConfiguration c;
    kesa::LineReader lines(in);
    std::vector<double> skipped(10);
    const auto values = [&](std::vector<double*> targets) {
        std::vector<kesa::ListTarget> list(targets.begin(), targets.end());
        const kesa::ReadOutcome outcome = kesa::readList(lines, list);
        if (!outcome) result.error = programs::describeRead(outcome);
        // A null value ("," or "/") would leave its value as it was: every value must be there.
        else if (outcome.assigned < list.size())
            result.error = "line " + std::to_string(outcome.line) + ": a value is missing (an empty field or \"/\")";
        return outcome && outcome.assigned == list.size();
    };
    const auto whole = [&](double value, const char* what, int& into) {
        const std::optional<int> n = texture::wholeNumber(value);
        if (!n) result.error = "line " + std::to_string(lines.lineNumber()) + ": " + what + " is not a whole number";
        else into = *n;
        return n.has_value();
    };

    std::optional<std::string> line = lines.next();
    std::optional<std::string> title = line ? lines.next() : std::nullopt;
    std::optional<std::string> input = title ? lines.next() : std::nullopt;
    if (!input) {
        result.error = "the file ends before line 3";
        return result;
    }
    c.title = unquoted(*title);
    c.inputName = programs::trimmed(*input);
    double lmax = 0, poleRows = 0, inverseRows = 0;
    if (!values({&skipped[0], &skipped[1]}) || !values({&skipped[0], &skipped[1], &skipped[2], &skipped[3], &skipped[4], &skipped[5]})
        || !values({&skipped[0], &skipped[1], &skipped[2], &skipped[3]}) || !values({&lmax, &poleRows, &inverseRows}))
        return result;
    int poles = 0, inverse = 0;
    if (!whole(lmax, "L max", c.lmax) || !whole(poleRows, "the number of pole figures", poles)
        || !whole(inverseRows, "the number of inverse pole figures", inverse))
        return result;
    if (poles > 0 && inverse > 0) {
        result.error = "line 7 asks for both pole figures (" + std::to_string(poles) + ") and inverse pole figures ("
                       + std::to_string(inverse) + "); one of the two counts must be 0";
        return result;
    }
    const int count = poles > 0 ? poles : inverse;
    if (count < 1 || count > kMaxRows) {
        result.error = "line 7: the number of table rows is " + std::to_string(count) + ", it must be 1 to "
                       + std::to_string(kMaxRows);
        return result;
    }
    c.task = poles > 0 ? Task::PoleFigures : Task::InversePoleFigures;
    texture::TableRowsRead rows = texture::readTableRows(lines, count);
    if (!rows.error.empty()) {
        result.error = rows.error;
        return result;
    }
    c.rows = std::move(rows.rows);
    result.configuration = std::move(c);
    return result;
}

}  // namespace nuri
