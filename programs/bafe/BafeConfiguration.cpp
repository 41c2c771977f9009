#include "BafeConfiguration.h"

#include "ListInput.h"
#include "ProgramRun.h"

#include <algorithm>
#include <cmath>

namespace bafe {
BafeConfigurationRead readBafeConfiguration(std::istream& in) {
    BafeConfigurationRead result;
    BafeConfiguration c;
    kesa::LineReader lines(in);
    const auto fail = [&](const std::string& why) {
        result.error = why;
        return result;
    };
    // One value a line for the flags; reals where the workbench may write decimals.
    const auto values = [&](std::vector<double*> targets) {
        std::vector<kesa::ListTarget> list(targets.begin(), targets.end());
        const kesa::ReadOutcome outcome = kesa::readList(lines, list);
        if (!outcome) result.error = programs::describeRead(outcome);
        return static_cast<bool>(outcome);
    };
    const auto line = [&](std::string& into) {
        const std::optional<std::string> text = lines.next();
        if (!text) result.error = "the file ends before line " + std::to_string(lines.lineNumber() + 1);
        else into = *text;
        return text.has_value();
    };

    std::string text;
    if (!line(text) || !line(text) || !line(text)) return result;
    const std::size_t open = text.find('"');
    c.title = open == std::string::npos ? programs::trimmed(text) : text.substr(open + 1, text.find('"', open + 1) - open - 1);
    if (!line(text)) return result;
    c.dataFile = programs::trimmed(text);

    double v[12];
    if (!values({&v[0], &v[1]})) return result;
    for (int i = 2; i < 12; ++i)
        if (!values({&v[i]})) return result;
    c.dataMinimum = static_cast<int>(std::lround(v[0]));
    c.dataMaximum = static_cast<int>(std::lround(v[1]));
    c.device = static_cast<int>(std::lround(v[2]));
    c.port = static_cast<int>(std::lround(v[3]));
    c.singlePlot = std::lround(v[4]) == 1;
    c.radius = v[5];
    c.misorientation = std::lround(v[6]) == 1;
    c.cubicTriangle = std::lround(v[7]) == 1;
    c.stereographic = std::lround(v[8]) == 1;
    c.sectors = static_cast<int>(std::lround(v[9]));
    c.reserved = static_cast<int>(std::lround(v[10]));
    c.linear = std::lround(v[11]) != 0;

    double count = 0;
    if (!values({&count})) return result;
    if (count < 0 || count > 42) return fail("line " + std::to_string(lines.lineNumber()) + ": the number of plots must be 0 to 42");
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (!line(text)) return result;
        const std::size_t first = text.find('\'');
        const std::size_t second = first == std::string::npos ? first : text.find('\'', first + 1);
        if (second == std::string::npos)
            return fail("line " + std::to_string(lines.lineNumber()) + ": the label of plot " + std::to_string(i + 1)
                        + " is not between apostrophes");
        PlotEntry entry;
        for (char ch : text.substr(first + 1, second - first - 1))
            if (ch != ' ') entry.label += ch;
        const std::optional<double> flag = kesa::parseReal(programs::trimmed(text.substr(second + 1)));
        if (!flag) return fail("line " + std::to_string(lines.lineNumber()) + ": the selection of plot " + std::to_string(i + 1) + " is not a number");
        entry.selected = std::lround(*flag) == 1;
        c.plots.push_back(entry);
    }
    double levelCount = 0;
    if (!values({&levelCount})) return result;
    if (levelCount < 0 || levelCount > 20)
        return fail("line " + std::to_string(lines.lineNumber()) + ": the number of contour levels must be 0 to 20");
    for (int i = 0; i < static_cast<int>(levelCount); ++i) {
        double level = 0;
        if (!values({&level})) return result;
        c.levels.push_back(static_cast<int>(std::lround(level)));
    }
    double cut1 = 0, cut2 = 0;
    if (!values({&cut1, &cut2})) return result;
    c.cutoff1 = static_cast<int>(std::lround(cut1));
    c.cutoff2 = static_cast<int>(std::lround(cut2));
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
