#include "WedrRun.h"

#include "PoleFigureBlockText.h"
#include "ProgramRun.h"
#include "WedrConfiguration.h"

#include <algorithm>

namespace wedr {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "WEDR.CFG";
constexpr const char* kInputName = "WEDR.INP";
constexpr const char* kListingName = "WEDR.LST";
constexpr const char* kResultName = "WEDR.XPC";

// Far beyond any file of 42 pole figures.
constexpr std::uintmax_t kLargestInput = std::uintmax_t{64} << 20;

using programs::formatted;
using programs::trimmed;
using RunFailure = programs::ProgramFailure;

WedrConfiguration loadConfiguration(const fs::path& path) {
    const WedrConfigurationRead read = readWedrConfiguration(programs::inputText(path, "the configuration file", 1u << 20));
    if (!read.configuration) throw RunFailure("cannot use the configuration file " + path.string() + ": " + read.error);
    return *read.configuration;
}

std::string layoutName(bool old) {
    return old ? "old (GIMSO): 19 values a line, a quadrant of azimuths" : "new: 18 values a line";
}

// Which layout the input's text is written in, when it is one of the two as WEDR writes them.
std::string inputLayout(const std::string& input, const std::vector<texture::PoleFigureTextBlock>& blocks) {
    std::string text = input;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    if (text == texture::poleFigureBlocksText(blocks, texture::kValuesPerLine)) return layoutName(false);
    if (text == texture::poleFigureBlocksText(blocks, texture::kQuadrantValuesPerLine)) return layoutName(true);
    return "read value by value (its lines are not laid out as either layout writes them)";
}

void runSteps(const fs::path& directory, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("WEDR - pole figures in the new or the old layout");
    say();

    // The result of an earlier run goes first, so a failed run leaves none that looks current.
    std::error_code ignored;
    fs::remove(directory / kResultName, ignored);

    const WedrConfiguration configuration = loadConfiguration(directory / kConfigurationName);
    say("Configuration      : " + std::string(kConfigurationName) + "  \"" + trimmed(configuration.title) + "\"");
    say("Data file          : " + configuration.dataFile);
    say("Layout asked for   : " + layoutName(configuration.oldLayout));

    const std::string input = programs::inputText(directory / kInputName, "the pole-figure file", kLargestInput);
    const texture::PoleFigureTextRead read = texture::readPoleFigureBlocks(input);
    if (!read.error.empty()) throw RunFailure("cannot use the pole-figure file " + std::string(kInputName) + ": " + read.error);
    if (read.blocks.empty()) throw RunFailure(std::string(kInputName) + " holds no pole figure");
    say("Input layout       : " + inputLayout(input, read.blocks));
    say();
    say("  no  H   K   L   values a ring  title");
    for (std::size_t i = 0; i < read.blocks.size(); ++i) {
        const texture::PoleFigureTextBlock& b = read.blocks[i];
        const texture::RangeFields f = texture::rangeFields(b.rangeLine);
        say(formatted("  %2zu %3d %3d %3d  %6d         %s", i + 1, f.h, f.k, f.l, b.azimuths, trimmed(b.titleLine).c_str()));
    }
    say();

    const int perLine = configuration.oldLayout ? texture::kQuadrantValuesPerLine : texture::kValuesPerLine;
    if (!programs::writeWholeFile(directory / kResultName, texture::poleFigureBlocksText(read.blocks, perLine)))
        throw RunFailure("cannot write the result file " + (directory / kResultName).string());
    say(formatted("Written: %s  %zu pole figures in the %s layout, every line but the rings as it stood", kResultName,
                  read.blocks.size(), configuration.oldLayout ? "old" : "new"));
}

}  // namespace

int runWedr(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    return programs::runProgram("WEDR", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report); });
}

}  // namespace wedr
