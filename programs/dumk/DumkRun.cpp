#include "DumkRun.h"

#include "BinaryOdf.h"
#include "DumkConfiguration.h"
#include "OdfQuadrature.h"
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
    const texture::OdfBox& box = odf.box;
    const int step = texture::kNodeStep;
    say("Standard listing   : " + std::string(kInputName) + "  \"" + trimmed(texture::titleLineText(odf.title)) + "\"");
    say("Second title       : " + trimmed(texture::titleLineText(odf.title2)));
    say(formatted("Symmetry codes     : crystal %d, sample %d", odf.crystalCode, odf.sampleCode));
    say(formatted("Lattice            : %g %g %g  %g %g %g", odf.lattice[0], odf.lattice[1], odf.lattice[2],
                  odf.lattice[3], odf.lattice[4], odf.lattice[5]));
    say(formatted("Header             : OD max %g, OD min %g, texture index %g", odf.odMax, odf.odMin, odf.textureIndex));
    say(formatted("Box                : phi1 0-%d, PHI 0-%d, phi2 0-%d by %d degrees, %d x %d x %d = %zu values",
                  box.phi1Steps * step, box.PhiSteps * step, box.phi2Steps * step, step, box.phi1Nodes(),
                  box.PhiNodes(), box.phi2Nodes(), box.size()));
    const texture::OdfStatistics statistics = texture::odfStatistics(odf, texture::boxNodeWeights(box));
    say(formatted("Values             : max %g, min %g, texture index %g, mean over orientations %g", statistics.maximum,
                  statistics.minimum, statistics.textureIndex, statistics.mean));
    const auto negative = std::count_if(odf.values.begin(), odf.values.end(), [](double v) { return v < 0.0; });
    if (negative > 0) say(formatted("Note: %td values are negative; they are written as they stand.", negative));
    if (std::abs(statistics.mean - 1.0) > kMeanTolerance)
        say("Note: the mean over orientations is not 1; the values are written as they stand, not normalised.");
    say();

    if (!programs::writeWholeFile(directory / kResultName, texture::binaryOdfBytes(odf)))
        throw RunFailure("cannot write the result file " + (directory / kResultName).string());
    say(formatted("Written: %s  binary ODF, the 198-byte header and %zu values as the listing gives them", kResultName,
                  box.size()));
}

}  // namespace

int runDumk(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    return programs::runProgram("DUMK", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report); });
}

}  // namespace dumk
