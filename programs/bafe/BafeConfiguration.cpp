#include "BafeConfiguration.h"

#include "ListInput.h"
#include "ProgramRun.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bafe {
namespace {

// The workbench keeps every whole number of the file in 16 bits; a value beyond them was not
// written by it and is refused rather than wrapped.
std::optional<int> smallInteger(double value) {
    const double whole = std::nearbyint(value);
    if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace

BafeConfigurationRead readBafeConfiguration(std::istream& in) {
    BafeConfigurationRead result;
    BafeConfiguration c;
    kesa::LineReader lines(in);
    const auto fail = [&](const std::string& why) {
        result.error = why;
        return result;
    };
    const auto where = [&] { return "line " + std::to_string(lines.lineNumber()) + ": "; };
    // One value a line for the flags; reals where the workbench may write decimals. Every
    // value must be there: a null value ("," or "/") would leave it as it was.
    const auto values = [&](std::vector<double*> targets) {
        std::vector<kesa::ListTarget> list(targets.begin(), targets.end());
        const kesa::ReadOutcome outcome = kesa::readList(lines, list);
        if (!outcome) result.error = programs::describeRead(outcome);
        else if (outcome.assigned < targets.size()) result.error = where() + "a value is missing (an empty field or \"/\")";
        return outcome && outcome.assigned == targets.size();
    };
    const auto line = [&](std::string& into) {
        const std::optional<std::string> text = lines.next();
        if (!text) result.error = "the file ends before line " + std::to_string(lines.lineNumber() + 1);
        else into = *text;
        return text.has_value();
    };
    const auto integer = [&](double value, const std::string& what, int& into) {
        const std::optional<int> whole = smallInteger(value);
        if (!whole)
            result.error = where() + what + " " + programs::formatted("%g", value) + " is out of range (-32768 to 32767)";
        else into = *whole;
        return whole.has_value();
    };

    std::string text;
    if (!line(text) || !line(text) || !line(text)) return result;
    const std::size_t open = text.find('"');
    c.title = open == std::string::npos ? programs::trimmed(text) : text.substr(open + 1, text.find('"', open + 1) - open - 1);
    if (!line(text)) return result;
    c.dataFile = programs::trimmed(text);

    double minimum = 0, maximum = 0;
    if (!values({&minimum, &maximum}) || !integer(minimum, "the data minimum", c.dataMinimum)
        || !integer(maximum, "the data maximum", c.dataMaximum))
        return result;
    const auto flag = [&](const std::string& what, bool& into) {
        double value = 0;
        int whole = 0;
        if (!values({&value}) || !integer(value, what, whole)) return false;
        into = whole == 1;
        return true;
    };
    const auto code = [&](const std::string& what, int& into) {
        double value = 0;
        return values({&value}) && integer(value, what, into);
    };
    double radius = 0;
    int logScale = 0;
    if (!code("the output device", c.device) || !code("the port", c.port) || !flag("the single plot flag", c.singlePlot)
        || !values({&radius}) || !flag("the misorientation flag", c.misorientation)
        || !flag("the cubic sector flag", c.cubicTriangle) || !flag("the projection flag", c.stereographic)
        || !code("the sector count", c.sectors) || !code("the reserved flag", c.reserved)
        || !code("the contour system", logScale))
        return result;
    c.radius = radius;
    c.linear = logScale != 0;

    double count = 0;
    if (!values({&count})) return result;
    if (!(count >= 0 && count <= 42)) return fail(where() + "the number of plots must be 0 to 42");
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (!line(text)) return result;
        const std::size_t first = text.find('\'');
        const std::size_t second = first == std::string::npos ? first : text.find('\'', first + 1);
        if (second == std::string::npos)
            return fail(where() + "the label of plot " + std::to_string(i + 1) + " is not between apostrophes");
        PlotEntry entry;
        for (char ch : text.substr(first + 1, second - first - 1))
            if (ch != ' ') entry.label += ch;
        const std::optional<double> flagValue = kesa::parseReal(programs::trimmed(text.substr(second + 1)));
        if (!flagValue) return fail(where() + "the selection of plot " + std::to_string(i + 1) + " is not a number");
        int selected = 0;
        if (!integer(*flagValue, "the selection of plot " + std::to_string(i + 1), selected)) return result;
        entry.selected = selected == 1;
        c.plots.push_back(entry);
    }
    double levelCount = 0;
    if (!values({&levelCount})) return result;
    if (!(levelCount >= 0 && levelCount <= 20)) return fail(where() + "the number of contour levels must be 0 to 20");
    for (int i = 0; i < static_cast<int>(levelCount); ++i) {
        double level = 0;
        int whole = 0;
        if (!values({&level}) || !integer(level, "contour level " + std::to_string(i + 1), whole)) return result;
        c.levels.push_back(whole);
    }
    double cut1 = 0, cut2 = 0;
    if (!values({&cut1, &cut2}) || !integer(cut1, "cutoff 1", c.cutoff1) || !integer(cut2, "cutoff 2", c.cutoff2))
        return result;
    result.configuration = std::move(c);
    return result;
}

std::string configurationProblem(const BafeConfiguration& c) {
    const auto selected = std::count_if(c.plots.begin(), c.plots.end(), [](const PlotEntry& p) { return p.selected; });
    if (selected == 0) return "no plot is selected";
    if (selected > 15) return "more than 15 plots are selected (" + std::to_string(selected) + ")";
    if (c.singlePlot && selected > 1) return "a single plot is asked for, but " + std::to_string(selected) + " are selected";
    if (!(c.radius >= 1.0 && c.radius <= 15.0)) return "the plot radius must be 1 to 15 cm";
    if (c.device < 0 || c.device > 5) return "the output device " + std::to_string(c.device) + " is not one of 0 to 5";
    if (c.sectors != 1 && c.sectors != 2 && c.sectors != 3 && c.sectors != 4 && c.sectors != 6)
        return "the sector count " + std::to_string(c.sectors) + " is not one of 1, 2, 3, 4 and 6";
    return std::string();
}

}  // namespace bafe
