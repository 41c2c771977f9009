/*
 * Runs one computation from configuration to coefficient files. runKesa wraps runSteps and turns
 * any exception into a console message and the return value 1. runSteps first sets the status file
 * to 0. It then reads and checks the configuration, opens the orientation file, sets up the HCC
 * and HCU outputs and waits for Enter. It streams the selected orientations and, for each degree
 * from 1 to lend, sums the harmonic functions, finishes the coefficients and writes their records
 * to scratch files. The index lines are known only after the last degree, so each output is
 * completed then, and status 1 is written last.
 */
#include "KesaRun.h"

#include "CoefficientFile.h"
#include "Coefficients.h"
#include "Configuration.h"
#include "FieldFormat.h"
#include "FourierHarmonicSums.h"
#include "HarmonicSumsChoice.h"
#include "OrientationReader.h"
#include "OrientationStream.h"
#include "OutputFiles.h"
#include "ProgressTable.h"
#include "RunFiles.h"
#include "Smoothing.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kesa {
namespace {

namespace fs = std::filesystem;

// A failure the run cannot go on from; reported on the console, status left at 0.
struct RunTimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void writeStatus(const fs::path& fixedDirectory, int value) {
    const fs::path path = fixedDirectory / kStatusFileName;
    // Any runtime_error from ReplacingFile becomes a RunTimeError that names the status path.
    try {
        ReplacingFile status(path);
        status.line(std::to_string(value));
        status.commit();
    } catch (const std::runtime_error&) {
        throw RunTimeError("cannot write the status file " + path.string());
    }
}

void printBanner(std::ostream& console) {
    const std::string indent(5, ' ');
    console << "\n\n"
            << indent << "KESA " << KESA_VERSION << "  -  harmonic texture coefficients\n"
            << indent << "Harmonic coefficients of the orientation distribution from individual orientations\n"
            << indent << std::string(50, '*') << '\n'
            << indent << "QUINDOL texture analysis suite\n"
            << indent << "Symmetric generalised spherical harmonics (Roe/Matthies angles), Gauss smoothing\n"
            << "\n\n";
}

Configuration loadConfiguration(const RunEnvironment& environment) {
    const fs::path path = environment.fixedDirectory / kConfigurationFileName;
    std::istringstream text;
    std::ifstream file;
    // Both streams live for the whole function, so `in` stays valid after the branch that picked
    // it.
    std::istream* in = &file;
    // With a read callback set, the configuration text comes from it rather than from disk. Both
    // routes end in the same readConfiguration parse.
    if (environment.readConfigurationFile) {
        try {
            text.str(environment.readConfigurationFile(path));
        } catch (const std::runtime_error& error) {
            throw RunTimeError(std::string("cannot read the configuration file: ") + error.what());
        }
        in = &text;
    } else {
        file.open(path);
        if (!file) throw RunTimeError("cannot open the configuration file " + path.string());
    }
    ConfigurationResult result = readConfiguration(*in);
    // The parser's own error text is appended so the console shows why the file was rejected.
    if (!result.configuration) throw RunTimeError("cannot read the configuration file " + path.string() + ": " + result.error);
    return *result.configuration;
}

// One coefficient file with its scratch file, which receives the records until the final
// indices are known. The file replaces an older one of its name only when it is complete;
// the scratch file is deleted when the run leaves it, also on failure.
class CoefficientOutput {
public:
    CoefficientOutput(const fs::path& path, const fs::path& scratchPath, const std::vector<std::string>& header)
        : file_(path), scratch_(scratchPath) {
        // The header goes to the output at once. The older file of that name is replaced only when
        // commit runs.
        for (const std::string& text : header) file_.line(text);
    }

    void record(const std::string& text) { scratch_.line(text); }

    // Line 5 and then the scratch records, at most `limit` of them, as 25-character lines.
    void complete(const std::string& indexText, long long limit) {
        // Closed before being reopened for reading, so every record written so far is on disk.
        scratch_.close();
        file_.line(indexText);
        std::ifstream in(scratch_.path());
        if (!in) throw RunTimeError("cannot read the scratch file " + scratch_.path().string());
        std::string text;
        // At most `limit` records are copied; any further scratch lines are dropped.
        for (long long copied = 0; copied < limit && std::getline(in, text); ++copied) {
            text.resize(kRecordLength, ' ');  // cut or padded to the record length, in place
            file_.line(text);
        }
        // Only here does the finished file replace an older one; a failure before this leaves the
        // older file in place.
        file_.commit();
    }

private:
    ReplacingFile file_;
    FreshTextFile scratch_;
};

void pause(std::istream& input, std::ostream& console) {
    console << "\n     Press Enter to start the computation." << std::endl;
    std::string ignored;
    // At end of input getline returns at once, so the run does not wait.
    std::getline(input, ignored);
}

// Opens the orientation file; nothing when it cannot be opened or is not a regular file (a
// pipe would block the run, a directory holds no lines).
std::unique_ptr<std::ifstream> openOrientationFile(const fs::path& path) {
    std::error_code error;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    if (path.empty() || !fs::is_regular_file(path, error)) return nullptr;
    auto in = std::make_unique<std::ifstream>(path);
    if (!*in) return nullptr;
    return in;
}

void runSteps(const RunEnvironment& environment, std::istream& input, std::ostream& console) {
    // Written before anything else, so a run that stops anywhere short of the end leaves 0.
    writeStatus(environment.fixedDirectory, 0);
    printBanner(console);
    const RunParameters parameters = checkParameters(loadConfiguration(environment));
    const Configuration& c = parameters.configuration;
    // Each bad symmetry code gets one message; the run goes on with the checked parameters.
    for (int i = 0; i < parameters.badSymmetryCodes; ++i) console << kSymmetryCodeMessage << "\n\n";
    if (parameters.badOrientationLimit) console << kOrientationLimitMessage << "\n\n";
    for (const std::string& line : echoLines(parameters)) console << line << '\n';

    const std::string trimmedName = withoutTrailingBlanks(c.orientationFileName);
    std::unique_ptr<std::ifstream> orientationFile =
        openOrientationFile(trimmedName.empty() ? fs::path() : environment.workingDirectory / trimmedName);
    if (!orientationFile) {
        console << "     *** INVALID FILE NAME :  " << c.orientationFileName << " ***\n\n";
        // Returns normally, so runKesa returns 0 while the status stays 0.
        return;
    }
    LineReader lines(*orientationFile);
    // A file that ends inside its header simply holds no orientations.
    if (c.fileFormat != 3) skipLines(lines, kStandardHeaderLines);

    const std::string base = outputBaseName(c.orientationFileName);
    const std::string hccName = base + ".HCC";
    const std::string hcuName = base + ".HCU";
    const fs::path& work = environment.workingDirectory;
    CoefficientOutput hcc(work / hccName, work / (std::string(kScratchBaseName) + ".HCC"),
                          coefficientHeader(c.title, hccName, c.crystalCode, c.sampleCode, c.lattice));
    CoefficientOutput hcu(work / hcuName, work / (std::string(kScratchBaseName) + ".HCU"),
                          coefficientHeader(c.title, hcuName, c.crystalCode, c.crystalCode, c.lattice));

    pause(input, console);

    OrientationSelection selection;
    selection.fileFormat = c.fileFormat;
    selection.conversionCode = parameters.conversionCode;
    selection.numberToUse = c.numberToUse;
    selection.numberToSkip = c.numberToSkip;
    selection.phase = c.phase;
    selection.minimumWeights = c.minimumWeights;
    selection.crystalSymmetryCode = c.crystalCode;
    selection.limit = parameters.orientationLimit;
    // The same kFourierSumsFrom threshold that the sums choice uses is passed here.
    StreamedOrientations read = streamOrientations(lines, selection, c.lend, kFourierSumsFrom,
                                                   FourierHarmonicSums::defaultThreads());
    // The orientation file is closed once everything needed has been read.
    orientationFile.reset();
    if (read.failedAngles) console << '\n' << readErrorLine(read.selected, *read.failedAngles) << '\n';
    console << summaryLine(read.selected, read.linesRead) << '\n';

    const std::vector<double> factors = smoothingFactors(c.halfWidth, c.lend, console);
    // Sized at least 1, so the tables exist even when lend is 0.
    const FactorialTables tables(std::max(c.lend, 1));
    // Takes the moments out of `read`, if there are any.
    const std::unique_ptr<HarmonicSums> sums = streamedHarmonicSums(read, tables, c.lend);
    double odIndex = 1.0;
    double autocorrelationIndex = 1.0;
    console << progressStart() << std::flush;
    for (int l = 1; l <= c.lend; ++l) {
        const DegreeFunctions degree = prepareDegree(l, parameters.crystalGroup, parameters.sampleGroup, tables);
        // The row is started even for skipped degrees, so every degree shows in the progress
        // table.
        console << progressRowStart(l) << std::flush;
        // HarmonicSums is asked only for degrees where both sides have functions, in increasing
        // order.
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;

        const DegreeCoefficients d = finishDegree(l, sums->sum(degree), factors[l], c.inv == 1);
        for (int nu = 0; nu < d.od.rows(); ++nu)
            for (int mu = 0; mu < d.od.cols(); ++mu) hcc.record(coefficientRecord(l, nu + 1, mu + 1, d.od(nu, mu)));
        for (int a = 0; a < d.autocorrelation.rows(); ++a)
            for (int b = 0; b < d.autocorrelation.cols(); ++b)
                hcu.record(coefficientRecord(l, a + 1, b + 1, d.autocorrelation(a, b)));
        // Both indices start at 1 and grow by each degree's increment.
        odIndex += d.odIncrement;
        autocorrelationIndex += d.autoIncrement;
        console << progressRowValues(factors[l] / (2.0 * l + 1.0), odIndex, autocorrelationIndex) << std::flush;
    }

    // For example, lend 22 gives 22 * 45 * 45 = 44550 records at most per file.
    const long long limit = static_cast<long long>(c.lend) * (2LL * c.lend + 1) * (2LL * c.lend + 1);
    hcc.complete(indexLine(c.halfWidth, odIndex, c.lend), limit);
    hcu.complete(indexLine(c.halfWidth, autocorrelationIndex, c.lend), limit);

    console << "\n\n   ***   PROGRAM FINISHED   ***\n\n" << std::flush;
    // Reached only when both files were committed.
    writeStatus(environment.fixedDirectory, 1);
}

}  // namespace

int runKesa(const RunEnvironment& environment, std::istream& input, std::ostream& console) {
    try {
        runSteps(environment, input, console);
        return 0;
    } catch (const std::exception& error) {
        console << "\n *** KESA RUN-TIME ERROR: " << error.what() << " ***\n" << std::flush;
        return 1;
    }
}

}  // namespace kesa
