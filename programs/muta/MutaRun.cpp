#include "MutaRun.h"

#include "BinaryOdf.h"
#include "MutaConfiguration.h"
#include "PoleFigureBlockText.h"
#include "OdfQuadrature.h"
#include "ProgramRun.h"
#include "SampleStep.h"
#include "SectionFiles.h"
#include "StandardListing.h"

#include <algorithm>
#include <vector>

namespace muta {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "MUTA.CFG";
constexpr const char* kInputName = "MUTA.INP";
constexpr const char* kListingName = "MUTA.LST";
constexpr const char* kOdfName = "MUTA.YSE";
constexpr const char* kSectionName = "MUTA.XSE";
constexpr const char* kFreeGridName = "MUTA.ABC";

using programs::formatted;
using programs::trimmed;
using RunFailure = programs::ProgramFailure;

MutaConfiguration loadConfiguration(const fs::path& path) {
    const MutaConfigurationRead read = readMutaConfiguration(programs::inputText(path, "the configuration file", 1u << 20));
    if (!read.configuration) throw RunFailure("cannot use the configuration file " + path.string() + ": " + read.error);
    return *read.configuration;
}

texture::BinaryOdf odfOf(const programs::InputFile& file, const char* name) {
    if (!file.bytes) throw RunFailure(std::string("cannot read the binary ODF ") + name + ": " + file.error);
    texture::BinaryOdfRead read = texture::readBinaryOdf(*file.bytes);
    if (!read.odf) throw RunFailure(std::string("cannot use the binary ODF ") + name + ": " + read.error);
    return std::move(*read.odf);
}

SampleStep stepOf(const MutaConfiguration& c) {
    if (c.imposedSymmetry != 1) return {StepKind::Impose, 0.0, c.imposedSymmetry};
    if (c.rotationAxis == 1) return {StepKind::TurnAboutZ, c.rotationAngle, 1};
    if (c.rotationAxis == 2) return {StepKind::TurnAboutY, c.rotationAngle, 1};
    return {};
}

std::string rangeText(const AngleRange& r) { return formatted("%g %g %g", r.minimum, r.maximum, r.interval); }

struct Output {
    const char* name;
    std::string bytes;
    std::string description;
};

// Writes every output; when one cannot be written, those already written go again, so a
// failed run leaves none.
void writeOutputs(const fs::path& directory, const std::vector<Output>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (!programs::writeWholeFile(directory / outputs[i].name, outputs[i].bytes)) {
            std::error_code ignored;
            for (std::size_t k = 0; k < i; ++k) fs::remove(directory / outputs[k].name, ignored);
            throw RunFailure("cannot write the result file " + (directory / outputs[i].name).string());
        }
}

void sayOdf(const programs::Report& say, const char* label, const texture::BinaryOdf& odf) {
    const texture::OdfBox& box = odf.box;
    const int step = texture::kNodeStep;
    const texture::OdfStatistics s = texture::odfStatistics(odf, texture::boxNodeWeights(box));
    say(formatted("%-19s: crystal %d, sample %d; phi1 0-%d, PHI 0-%d, phi2 0-%d by %d degrees, %zu values", label,
                  odf.crystalCode, odf.sampleCode, box.phi1Steps * step, box.PhiSteps * step, box.phi2Steps * step, step,
                  box.size()));
    say(formatted("%-19s  max %g, min %g, texture index %g, mean over orientations %g", "", s.maximum, s.minimum,
                  s.textureIndex, s.mean));
}

void runSteps(const fs::path& directory, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("MUTA - one step on a binary ODF (a turn of the sample or an imposed sample symmetry), and its sections");
    say();

    // The previous step's result is read before the results of an earlier run go, so that a
    // failed run leaves none that looks current and a further step can still start from it.
    const programs::InputFile previous = programs::readInputFile(directory / kOdfName, texture::kLargestOdfBytes);
    std::error_code ignored;
    for (const char* name : {kOdfName, kSectionName, kFreeGridName}) fs::remove(directory / name, ignored);

    const MutaConfiguration c = loadConfiguration(directory / kConfigurationName);
    say("Configuration      : " + std::string(kConfigurationName) + "  \"" + trimmed(c.title) + "\"");
    say("Data file          : " + c.dataFile);
    const char* source = c.continues ? kOdfName : kInputName;
    if (c.continues && !previous.bytes)
        throw RunFailure("line 7 says this step continues from the previous step's result, but MUTA.YSE cannot be read ("
                         + previous.error + "); a failed step removes it. Open the workbench again on the copy of the "
                         "last result (the data file's name with the extension YSE), or on the data file");
    const texture::BinaryOdf input =
        c.continues ? odfOf(previous, kOdfName)
                    : odfOf(programs::readInputFile(directory / kInputName, texture::kLargestOdfBytes), kInputName);
    say(std::string("Input              : ") + source
        + (c.continues ? " (line 7: this step continues from the previous one's result)" : " (the data file)")
        + "  \"" + trimmed(texture::titleLineText(input.title)) + "\"");
    sayOdf(say, "Input ODF", input);

    const SampleStep step = stepOf(c);
    texture::BinaryOdf result = applyStep(input, step);
    if (!trimmed(c.title).empty()) result.title = trimmed(c.title);
    result.title2 = stepDescription(step);
    say("Step               : " + stepDescription(step));
    if (step.kind != StepKind::Impose && c.rotationAxis != 0 && c.rotationAngle == 0.0) say("                     (a turn by 0 degrees leaves the ODF as it is)");
    sayOdf(say, "Result", result);
    const auto negative = std::count_if(result.values.begin(), result.values.end(), [](double v) { return v < 0.0; });
    if (negative > 0)
        say(formatted("Note: %td values are negative (as the input's values give them between the nodes).", negative));
    say();

    const SectionNames names = sectionNames(c.convention, c.sectionType);
    const SectionLayout graphics{c.convention, c.sectionType, c.sections};
    say(formatted("Sections           : %s angles, %s sections; %s %s; rings %s %s; azimuths %s %s", names.convention.c_str(),
                  c.sectionType == 1 ? "crystal" : "sample", names.section.c_str(), rangeText(c.sections[0]).c_str(),
                  names.polar.c_str(), rangeText(c.sections[1]).c_str(), names.azimuth.c_str(),
                  rangeText(c.sections[2]).c_str()));
    // The plotters read rings of polar 0 to 90 by 5 whose azimuths start at 0 and stop short of
    // a whole turn (360 is 0 again).
    const std::vector<double> rings = c.sections[1].values(), azimuths = c.sections[2].values();
    if (rings.size() != texture::kPoleFigureRings || rings.front() != 0.0 || rings.back() != 90.0
        || azimuths.front() != 0.0 || azimuths.back() >= 360.0)
        say("Note: the plotters read blocks of 19 rings (polar 0 to 90 by 5) whose azimuths start at 0 and end "
            "before 360; these do not.");

    std::vector<Output> outputs;
    outputs.push_back({kOdfName, texture::binaryOdfBytes(result), "binary ODF after the step"});
    outputs.push_back({kSectionName, sectionFileText(result, graphics, source),
                       formatted("%zu sections on the graphics grid, 100 = 1 m.r.d.", c.sections[0].values().size())});
    if (c.freeGrid) {
        const SectionLayout free{c.convention, c.sectionType, c.free};
        say(formatted("Free grid          : %s %s; %s %s; %s %s", names.section.c_str(), rangeText(c.free[0]).c_str(),
                      names.polar.c_str(), rangeText(c.free[1]).c_str(), names.azimuth.c_str(), rangeText(c.free[2]).c_str()));
        outputs.push_back({kFreeGridName, freeGridText(result, free),
                           formatted("%zu points of the free grid, f in m.r.d.", c.free[0].values().size()
                                                                                     * c.free[1].values().size()
                                                                                     * c.free[2].values().size())});
    }
    say();
    writeOutputs(directory, outputs);
    for (const Output& output : outputs) say("Written: " + std::string(output.name) + "  " + output.description);
}

}  // namespace

int runMuta(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    return programs::runProgram("MUTA", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report); });
}

}  // namespace muta
