/*
 * Runs the import as the program IMPO working in a directory. It reads its options from IMPO.CFG
 * there and writes its report to IMPO.LST through programs::runProgram. It then hands the options
 * to runImport, the same step the shell command uses.
 */
#include "ImpoRun.h"

#include "ConfigurationLines.h"
#include "ConfigurationReader.h"
#include "ImportFailure.h"
#include "ImportRun.h"
#include "ProgramFiles.h"
#include "ProgramRun.h"

#include <cmath>

namespace import {

namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "IMPO.CFG";
constexpr const char* kListingName = "IMPO.LST";

// Relative names in the configuration are taken relative to the work directory.
fs::path inWork(const fs::path& work, const std::string& name) {
    const fs::path path(name);
    return path.is_absolute() ? path : work / path;
}

ImportOptions readConfiguration(const fs::path& work) {
    const programs::InputFile file = programs::readInputFile(work / kConfigurationName, std::uintmax_t{1} << 20);
    if (!file.bytes) throw ImportFailure(std::string("cannot read the configuration file ") + kConfigurationName + ": " + file.error);
    texture::ConfigurationReader cfg(kConfigurationName, *file.bytes);
    cfg.line("the title");  // 0 200
    ImportOptions o;
    o.title = programs::trimmed(texture::unquotedLine(cfg.line("the title")));
    const std::string input = texture::unquotedLine(cfg.line("the measured-data file"));
    const std::string output = texture::unquotedLine(cfg.line("the output file"));
    if (input.empty()) throw ImportFailure(cfg.where() + "no measured-data file is named");
    if (output.empty()) throw ImportFailure(cfg.where() + "no output file is named");
    o.input = inWork(work, input);
    o.output = inWork(work, output);
    // The line after the file names holds three numbers: phase, quality threshold and weight flag.
    const std::vector<double> v = cfg.values(3);
    o.phase = cfg.whole(v[0], "the phase");
    // Unlike --phase on the command line, 0 is accepted here.
    if (o.phase < 0 || o.phase > 1000) throw ImportFailure(cfg.where() + "the phase must be 0 to 1000");
    o.threshold = v[1];
    // Written as !(>= 0) so that NaN fails as well as negative values.
    if (!(o.threshold >= 0.0) || !std::isfinite(o.threshold))
        throw ImportFailure(cfg.where() + "the quality threshold must be 0 (none) or positive");
    o.weight = cfg.flag(v[2], "the weight flag");
    return o;
}

}  // namespace

int runImpo(const fs::path& work, std::ostream& console) {
    programs::Listing listing(work / kListingName);
    return programs::runProgram("IMPO", work, listing, console, [&](const programs::Report& report) {
        report("IMPO - measured data imported: EBSD maps to orientations, diffractometer scans to pole figures");
        report("");
        const ImportOptions o = readConfiguration(work);
        // The output of an earlier run goes first, so a failed run leaves none that looks current.
        std::error_code error;
        // Removal is skipped when the output names the same file as the input, so the measured
        // data is not deleted. Errors from either call land in error and are not examined.
        if (!fs::equivalent(o.input, o.output, error)) fs::remove(o.output, error);
        runImport(o, report);
    });
}

}  // namespace import
