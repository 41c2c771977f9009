#include "PeduRun.h"

#include "CompletedFigures.h"
#include "PeduConfiguration.h"
#include "ProgramRun.h"

namespace pedu {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "PEDU.CFG";
constexpr const char* kInputName = "PEDU.INP";
constexpr const char* kTagName = "PEDU.IN2";
constexpr const char* kListingName = "PEDU.LST";
constexpr const char* kResultName = "PEDU.XPT";

// Far beyond any file of 42 pole figures.
constexpr std::uintmax_t kLargestInput = std::uintmax_t{64} << 20;

using programs::formatted;
using programs::trimmed;
using RunFailure = programs::ProgramFailure;

PeduConfiguration loadConfiguration(const fs::path& path) {
    const PeduConfigurationRead read = readPeduConfiguration(programs::inputText(path, "the configuration file", 1u << 20));
    if (!read.configuration) throw RunFailure("cannot use the configuration file " + path.string() + ": " + read.error);
    return *read.configuration;
}

std::vector<texture::PoleFigureTextBlock> loadFigures(const fs::path& path, const char* what) {
    const texture::PoleFigureTextRead read = texture::readPoleFigureBlocks(programs::inputText(path, what, kLargestInput));
    if (!read.error.empty()) throw RunFailure("cannot use " + std::string(what) + " " + path.filename().string() + ": " + read.error);
    if (read.blocks.empty()) throw RunFailure(path.filename().string() + " holds no pole figure");
    return read.blocks;
}

void runSteps(const fs::path& directory, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("PEDU - measured pole figures completed with recalculated ones where the detector did not measure");
    say();

    // The result of an earlier run goes first, so a failed run leaves none that looks current.
    std::error_code ignored;
    fs::remove(directory / kResultName, ignored);

    const PeduConfiguration configuration = loadConfiguration(directory / kConfigurationName);
    say("Configuration      : " + std::string(kConfigurationName) + "  \"" + trimmed(configuration.title) + "\"");
    say("DOSA's figures     : " + configuration.dataFile);
    say("Tag figures        : " + configuration.tagFile + "  \"" + trimmed(configuration.tagTitle) + "\"");

    const std::vector<texture::PoleFigureTextBlock> dosa = loadFigures(directory / kInputName, "DOSA's pole figures");
    const std::vector<texture::PoleFigureTextBlock> tags = loadFigures(directory / kTagName, "the tag figures");
    say(formatted("Read               : %zu figures of DOSA, %zu tag figures", dosa.size(), tags.size()));
    const CompletionResult completion = completeFigures(dosa, tags);
    if (!completion.error.empty()) throw RunFailure(completion.error);
    say();
    say("  reflection   measured  recalc.  points    points   |measured - recalculated|");
    say("               block     block    measured  filled   over measured, where measured");
    for (const Completion& c : completion.figures)
        say(formatted("  %3d %3d %3d  %5zu     %5zu    %6ld    %6ld   %8.4f", c.h, c.k, c.l, c.measuredBlock + 1,
                      c.recalculatedBlock + 1, c.measuredPoints, c.filledPoints, c.agreement));
    for (std::size_t unused : completion.unused)
        say(formatted("Left out: block %zu of DOSA's figures (%s): no tag figure asks for it", unused + 1,
                      trimmed(dosa[unused].titleLine).c_str()));
    say();

    std::vector<texture::PoleFigureTextBlock> figures;
    for (const Completion& c : completion.figures) figures.push_back(c.figure);
    if (!programs::writeWholeFile(directory / kResultName, texture::poleFigureBlocksText(figures)))
        throw RunFailure("cannot write the result file " + (directory / kResultName).string());
    say(formatted("Written: %s  %zu completed pole figures: the measured figure's lines, its values where the tag is",
                  kResultName, figures.size()));
    say("         above 0, the recalculated values elsewhere; the polar range covers both figures");
}

}  // namespace

int runPedu(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    return programs::runProgram("PEDU", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report); });
}

}  // namespace pedu
