#include "DumkRun.h"

#include "BinaryOdf.h"
#include "DumkConfiguration.h"
#include "OdfQuadrature.h"
#include "OdfSummary.h"
#include "ProgramRun.h"
#include "StandardListing.h"

#include <algorithm>
#include <cmath>

namespace dumk {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "DUMK.CFG";
constexpr const char* kInputName = "DUMK.INP";
constexpr const char* kListingName = "DUMK.LST";
constexpr const char* kResultName = "DUMK.YOX";

// The listing of the largest binary ODF takes a few megabytes; far beyond that it is no listing.
constexpr std::uintmax_t kLargestListing = std::uintmax_t{64} << 20;

// How far the mean over orientations may lie from 1 before the listing points it out.
constexpr double kMeanTolerance = 0.01;

using programs::formatted;
using programs::trimmed;
using RunFailure = programs::ProgramFailure;

DumkConfiguration loadConfiguration(const fs::path& path) {
    const DumkConfigurationRead read = readDumkConfiguration(programs::inputText(path, "the configuration file", 1u << 20));
    if (!read.configuration) throw RunFailure("cannot use the configuration file " + path.string() + ": " + read.error);
    return *read.configuration;
}

texture::BinaryOdf loadListing(const fs::path& path) {
    texture::StandardListingRead read = texture::readStandardListing(programs::inputText(path, "the standard listing", kLargestListing));
    if (!read.odf) throw RunFailure("cannot use the standard listing " + std::string(kInputName) + ": " + read.error);
    return std::move(*read.odf);
}

void runSteps(const fs::path& directory, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("DUMK - a binary ODF from its standard listing");
    say();

    // The result of an earlier run goes first, so a failed run leaves none that looks current.
    std::error_code ignored;
    fs::remove(directory / kResultName, ignored);

    const DumkConfiguration configuration = loadConfiguration(directory / kConfigurationName);
    say("Configuration      : " + std::string(kConfigurationName) + "  \"" + trimmed(configuration.title) + "\"");
    say("Data file          : " + configuration.dataFile);

    const texture::BinaryOdf odf = loadListing(directory / kInputName);
    const texture::OdfSummary summary = texture::odfSummary(odf, "Standard listing", kInputName);
    for (const std::string& line : summary.lines) say(line);
    const texture::OdfStatistics& statistics = summary.statistics;
    const auto negative = std::count_if(odf.values.begin(), odf.values.end(), [](double v) { return v < 0.0; });
    if (negative > 0) say(formatted("Note: %td values are negative; they are written as they stand.", negative));
    if (std::abs(statistics.mean - 1.0) > kMeanTolerance)
        say("Note: the mean over orientations is not 1; the values are written as they stand, not normalised.");
    say();

    if (!programs::writeWholeFile(directory / kResultName, texture::binaryOdfBytes(odf)))
        throw RunFailure("cannot write the result file " + (directory / kResultName).string());
    say(formatted("Written: %s  binary ODF, the 198-byte header and %zu values as the listing gives them", kResultName,
                  odf.box.size()));
}

}  // namespace

int runDumk(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    return programs::runProgram("DUMK", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report); });
}

}  // namespace dumk
