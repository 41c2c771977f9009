#include "RovaRun.h"

#include "BinaryOdf.h"
#include "OdfQuadrature.h"
#include "OdfSummary.h"
#include "OdfSectionFile.h"
#include "OdfStringFile.h"
#include "ProgramRun.h"
#include "RovaConfiguration.h"
#include "StandardListing.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace rova {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "ROVA.CFG";
constexpr const char* kInputName = "ROVA.INP";
constexpr const char* kListingName = "ROVA.LST";
constexpr const char* kSectionName = "ROVA.XOD";
constexpr const char* kStandardName = "ROVA.STD";
constexpr const char* kStringName = "ROVA.ODF";

using programs::formatted;
using programs::trimmed;
using RunFailure = programs::ProgramFailure;

RovaConfiguration loadConfiguration(const fs::path& path) {
    const RovaConfigurationRead read = readRovaConfiguration(programs::inputText(path, "the configuration file", 1u << 20));
    if (!read.configuration) throw RunFailure("cannot use the configuration file " + path.string() + ": " + read.error);
    return *read.configuration;
}

texture::BinaryOdf loadOdf(const fs::path& path) {
    texture::BinaryOdfRead read = texture::readBinaryOdfFile(path);
    if (!read.odf) throw RunFailure("cannot use the binary ODF: " + read.error);
    return std::move(*read.odf);
}

std::string yesNo(bool asked) { return asked ? "yes" : "no"; }

struct Output {
    const char* name;
    std::string text;
    std::string description;
};

// Writes every output; when one cannot be written, those already written go again, so a
// failed run leaves none.
void writeOutputs(const fs::path& directory, const std::vector<Output>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (!programs::writeWholeFile(directory / outputs[i].name, outputs[i].text)) {
            std::error_code ignored;
            for (std::size_t k = 0; k < i; ++k) fs::remove(directory / outputs[k].name, ignored);
            throw RunFailure("cannot write the result file " + (directory / outputs[i].name).string());
        }
}

void runSteps(const fs::path& directory, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("ROVA - a binary ODF as text: sections for display, standard listing, string of values");
    say();

    // The results of an earlier run go first, so a failed run leaves none that looks current
    // (the workbench has copied them beside their data file already).
    std::error_code ignored;
    for (const char* name : {kSectionName, kStandardName, kStringName}) fs::remove(directory / name, ignored);

    const RovaConfiguration configuration = loadConfiguration(directory / kConfigurationName);
    say("Configuration      : " + std::string(kConfigurationName) + "  \"" + trimmed(configuration.title) + "\"");
    say("Data file          : " + configuration.dataFile);
    say("Outputs asked for  : sections " + yesNo(configuration.sections) + ", standard listing "
        + yesNo(configuration.standardListing) + ", string format " + yesNo(configuration.stringFormat));

    const texture::BinaryOdf odf = loadOdf(directory / kInputName);
    const texture::OdfBox& box = odf.box;
    const int step = texture::kNodeStep;
    const texture::OdfSummary summary = texture::odfSummary(odf, "Binary ODF", kInputName);
    for (const std::string& line : summary.lines) say(line);
    say();

    std::vector<Output> outputs;
    if (configuration.sections) {
        int cut = 0;
        for (double v : odf.values) cut += sectionValue(v) != std::round(100.0 * v);
        outputs.push_back({kSectionName, odfSectionFileText(odf, kInputName),
                           formatted("%d sections phi2 0-%d; rings PHI 0-%d, azimuths phi1 0-%d; 100 = 1 m.r.d.",
                                     box.phi2Nodes(), box.phi2Steps * step, box.PhiSteps * step,
                                     (sectionAzimuths(box) - 1) * step)});
        if (cut > 0)
            outputs.back().description += formatted("; %d values beyond -9.99 ... 99.99 m.r.d. written as the nearer limit", cut);
    }
    if (configuration.standardListing)
        outputs.push_back({kStandardName, texture::standardListingText(odf),
                           formatted("standard listing, the header and all %zu values", box.size())});
    if (configuration.stringFormat)
        outputs.push_back({kStringName, odfStringFileText(odf),
                           formatted("string format, %zu values one a line, phi1 outermost, phi2 innermost", box.size())});
    writeOutputs(directory, outputs);

    if (outputs.empty()) say("No output asked for (line 7 of " + std::string(kConfigurationName) + " is 0 0 0): only this listing.");
    for (const Output& output : outputs) say("Written: " + std::string(output.name) + "  " + output.description);
}

}  // namespace

int runRova(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    return programs::runProgram("ROVA", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report); });
}

}  // namespace rova
