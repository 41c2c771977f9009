#include "ConfigurationReader.h"

#include "ConfigurationLines.h"
#include "ProgramRun.h"

#include <cmath>

namespace drawing {

ConfigurationReader::ConfigurationReader(const std::string& text) : text_(text), lines_(text_) {}

void ConfigurationReader::fail(const std::string& why) const {
    throw programs::ProgramFailure("line " + std::to_string(lines_.lineNumber()) + ": " + why);
}

std::string ConfigurationReader::textLine(const std::string& what) {
    const std::optional<std::string> text = lines_.next();
    if (!text)
        throw programs::ProgramFailure("the file ends before line " + std::to_string(lines_.lineNumber() + 1) + " (" + what + ")");
    return texture::unquotedLine(*text);
}

double ConfigurationReader::real(const std::string& what) { return reals(1, what).front(); }

std::vector<double> ConfigurationReader::reals(int count, const std::string& what) {
    std::vector<double> values(static_cast<std::size_t>(count), 0.0);
    std::vector<kesa::ListTarget> targets;
    for (double& value : values) targets.push_back(&value);
    const kesa::ReadOutcome outcome = kesa::readList(lines_, targets);
    if (outcome.status == kesa::ReadStatus::EndOfFile)
        throw programs::ProgramFailure("the file ends before " + what + " (line " + std::to_string(lines_.lineNumber() + 1) + ")");
    if (!outcome) throw programs::ProgramFailure(what + ": " + programs::describeRead(outcome));
    return values;
}

double ConfigurationReader::real(const std::string& what, double low, double high) {
    const double value = real(what);
    if (!(value >= low && value <= high)) fail(programs::formatted("%s is %g; it must be %g to %g", what.c_str(), value, low, high));
    return value;
}

int ConfigurationReader::whole(const std::string& what, int low, int high) { return wholeNumber(real(what), what, low, high); }

int ConfigurationReader::wholeNumber(double value, const std::string& what, int low, int high) const {
    if (!(value >= low && value <= high) || value != std::round(value))
        fail(programs::formatted("%s is %g; it must be a whole number from %d to %d", what.c_str(), value, low, high));
    return static_cast<int>(value);
}

std::vector<PlotChoice> ConfigurationReader::plotChoices(int count) {
    std::vector<PlotChoice> choices;
    for (int i = 1; i <= count; ++i) {
        const std::optional<std::string> text = lines_.next();
        if (!text) throw programs::ProgramFailure(programs::formatted("the file ends before the line of plot %d", i));
        const std::size_t first = text->find('\'');
        const std::size_t second = first == std::string::npos ? first : text->find('\'', first + 1);
        if (second == std::string::npos) fail(programs::formatted("the label of plot %d is not between apostrophes", i));
        PlotChoice choice;
        for (char c : text->substr(first + 1, second - first - 1))
            if (c != ' ') choice.label += c;
        const std::optional<double> flag = kesa::parseReal(programs::trimmed(text->substr(second + 1)));
        if (!flag || (*flag != 0 && *flag != 1)) fail(programs::formatted("the selection of plot %d must be 0 or 1", i));
        choice.selected = *flag == 1;
        choices.push_back(choice);
    }
    return choices;
}

}  // namespace drawing
