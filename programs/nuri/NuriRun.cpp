#include "NuriRun.h"

#include "CoefficientSet.h"
#include "CrystalFrame.h"
#include "HarmonicFigures.h"
#include "NuriConfiguration.h"
#include "PoleFigureFile.h"
#include "ProgramRun.h"
#include "ReflectionTable.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace nuri {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "VESK.CFG";
constexpr const char* kInputName = "NURI.INP";
constexpr const char* kListingName = "NURI.LST";
constexpr const char* kPoleFigureName = "NURI.XHP";
constexpr const char* kInverseName = "NURI.XHI";

using programs::formatted;
using RunFailure = programs::ProgramFailure;
using texture::TableFigure;

NuriConfiguration loadConfiguration(const fs::path& path) {
    std::istringstream in(programs::inputText(path, "the configuration file"));
    NuriConfigurationRead read = readNuriConfiguration(in);
    if (!read.configuration) throw RunFailure("cannot read the configuration file " + path.string() + ": " + read.error);
    return *read.configuration;
}

CoefficientSet loadCoefficients(const fs::path& path, int lmax) {
    std::istringstream in(programs::inputText(path, "the coefficient file"));
    CoefficientRead read = readCoefficients(in, lmax);
    if (!read.set) throw RunFailure("cannot read the coefficient file " + path.string() + ": " + read.error);
    if (lmax > read.set->lend)
        throw RunFailure("L max " + std::to_string(lmax) + " is beyond the highest degree of the coefficient file ("
                         + std::to_string(read.set->lend) + ")");
    return *read.set;
}

void runSteps(const RunEnvironment& environment, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("NURI - pole figures and inverse pole figures from harmonic coefficients");
    say();

    // The results of an earlier run go first, so a failed run leaves none that looks current
    // (the workbench has copied them beside their data file already).
    std::error_code ignored;
    for (const char* name : {kPoleFigureName, kInverseName}) fs::remove(environment.workingDirectory / name, ignored);

    const NuriConfiguration configuration = loadConfiguration(environment.fixedDirectory / kConfigurationName);
    const bool poles = configuration.task == Task::PoleFigures;
    const fs::path output = environment.workingDirectory / (poles ? kPoleFigureName : kInverseName);

    if (configuration.lmax < 0) throw RunFailure("L max " + std::to_string(configuration.lmax) + " is negative");
    const CoefficientSet set = loadCoefficients(environment.workingDirectory / kInputName, configuration.lmax);
    const std::optional<CrystalFrame> frame = CrystalFrame::fromLattice(set.lattice);
    if (poles && !frame) throw RunFailure("the lattice parameters of the coefficient file make no crystal cell");
    const std::vector<TableFigure> table = texture::groupRows(configuration.rows);

    say("Task               : " + std::string(poles ? "pole figures" : "inverse pole figures"));
    say("Coefficient file   : " + std::string(kInputName) + "  \"" + programs::trimmed(set.title) + "\"");
    say(formatted("Symmetry codes     : crystal %d, sample %d", set.crystalCode, set.sampleCode));
    say(formatted("Degrees used       : 1 to %d of %d", configuration.lmax, set.lend));
    say(formatted("Figures            : %zu from %zu table rows", table.size(), configuration.rows.size()));
    say();

    std::vector<FigureRequest> requests;
    for (const TableFigure& figure : table) {
        FigureRequest request;
        for (const DirectionRow* row : figure.rows) {
            const Vector3 direction = poles ? frame->planeNormal(row->h, row->k, row->l)
                                            : Vector3{double(row->h), double(row->k), double(row->l)};
            request.push_back({direction, row->reduced == 1, row->weight});
        }
        requests.push_back(std::move(request));
    }

    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::vector<double>> values =
        harmonicFigures(set, configuration.lmax, configuration.task, requests, programs::fileGrid());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<programs::PoleFigureBlock> blocks;
    for (std::size_t f = 0; f < table.size(); ++f) {
        const TableFigure& figure = table[f];
        programs::PoleFigureBlock block = texture::figureBlock(figure, values[f]);
        block.title = set.title;
        block.info = formatted("%s %s from coefficients, L max %d", poles ? "Pole figure" : "Inverse pole figure",
                               texture::hklText(figure.first->h, figure.first->k, figure.first->l).c_str(),
                               configuration.lmax);
        block.notes = {std::string("Calculated by NURI from the harmonic coefficients of ") + kInputName,
                       (poles ? "Crystal direction: " : "Sample direction: ") + texture::membersText(figure),
                       poles ? "Grid: sample directions, azimuth from the first sample axis; 100 = 1 m.r.d."
                             : "Grid: crystal directions, azimuth from the crystal x axis; 100 = 1 m.r.d."};
        block.lattice = set.lattice;
        block.crystalCode = set.crystalCode;
        block.sampleCode = set.sampleCode;
        for (const std::string& line : texture::figureSummary(f + 1, figure, values[f])) say(line);
        blocks.push_back(std::move(block));
    }
    if (!programs::writeWholeFile(output, programs::poleFigureFileText(blocks)))
        throw RunFailure("cannot write the result file " + output.string());
    say();
    say(formatted("Written: %s (%zu figures, computed in %.3f s)", output.filename().string().c_str(), blocks.size(), seconds));
}

}  // namespace

int runNuri(const RunEnvironment& environment, std::ostream& console) {
    programs::Listing listing(environment.workingDirectory / kListingName);
    return programs::runProgram("NURI", environment.fixedDirectory, listing, console,
                                [&](const programs::Report& report) { runSteps(environment, report); });
}

}  // namespace nuri
