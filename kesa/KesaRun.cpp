#include "KesaRun.h"

#include "CoefficientFile.h"
#include "Coefficients.h"
#include "Configuration.h"
#include "FieldFormat.h"
#include "HarmonicSumsChoice.h"
#include "OrientationReader.h"
#include "ProgressTable.h"
#include "RunFiles.h"
#include "Smoothing.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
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
    std::ofstream out(path, std::ios::trunc);
    out << value << '\n';
    out.close();
    if (!out) throw RunTimeError("cannot write the status file " + path.string());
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

Configuration loadConfiguration(const fs::path& fixedDirectory) {
    const fs::path path = fixedDirectory / kConfigurationFileName;
    std::ifstream in(path);
    if (!in) throw RunTimeError("cannot open the configuration file " + path.string());
    ConfigurationResult result = readConfiguration(in);
    if (!result.configuration) throw RunTimeError("cannot read the configuration file " + path.string() + ": " + result.error);
    return *result.configuration;
}

// A file written line by line that reports a failed write at once.
class LineFile {
public:
    explicit LineFile(const fs::path& path) : path_(path), out_(path, std::ios::trunc) {
        if (!out_) throw RunTimeError("cannot create the file " + path.string());
    }
    void line(const std::string& text) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size())).put('\n');
        if (!out_) throw RunTimeError("cannot write the file " + path_.string());
    }
    void close() {
        out_.close();
        if (!out_) throw RunTimeError("cannot write the file " + path_.string());
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    std::ofstream out_;
};

// One coefficient file with its scratch file, which receives the records until the final
// indices are known; the scratch file is deleted when the run leaves it, also on failure.
class CoefficientOutput {
public:
    CoefficientOutput(const fs::path& path, const fs::path& scratchPath, const std::vector<std::string>& header)
        : file_(path) {
        for (const std::string& text : header) file_.line(text);
        scratch_.emplace(scratchPath);
    }
    ~CoefficientOutput() {
        if (scratch_) {
            std::error_code ignored;
            fs::remove(scratch_->path(), ignored);
        }
    }
    CoefficientOutput(const CoefficientOutput&) = delete;
    CoefficientOutput& operator=(const CoefficientOutput&) = delete;

    void record(const std::string& text) { scratch_->line(text); }

    // Line 5 and then the scratch records, at most `limit` of them, as 25-character lines.
    void complete(const std::string& indexText, long long limit) {
        const fs::path scratchPath = scratch_->path();
        scratch_->close();
        file_.line(indexText);
        std::ifstream in(scratchPath);
        if (!in) throw RunTimeError("cannot read the scratch file " + scratchPath.string());
        std::string text;
        for (long long copied = 0; copied < limit && std::getline(in, text); ++copied) {
            text.resize(kRecordLength, ' ');  // cut or padded to the record length, in place
            file_.line(text);
        }
        in.close();
        scratch_.reset();
        std::error_code ignored;
        fs::remove(scratchPath, ignored);
        file_.close();
    }

private:
    LineFile file_;
    std::optional<LineFile> scratch_;
};

void pause(std::istream& input, std::ostream& console) {
    console << "\n     Press Enter to start the computation." << std::endl;
    std::string ignored;
    std::getline(input, ignored);
}

// Opens the orientation file and passes over its standard header; nothing when it cannot be
// opened.
std::unique_ptr<std::ifstream> openOrientationFile(const fs::path& path) {
    std::error_code error;
    if (path.empty() || !fs::exists(path, error) || fs::is_directory(path, error)) return nullptr;
    auto in = std::make_unique<std::ifstream>(path);
    if (!*in) return nullptr;
    return in;
}

void runSteps(const RunEnvironment& environment, std::istream& input, std::ostream& console) {
    writeStatus(environment.fixedDirectory, 0);
    printBanner(console);
    const RunParameters parameters = checkParameters(loadConfiguration(environment.fixedDirectory));
    const Configuration& c = parameters.configuration;
    for (int i = 0; i < parameters.badSymmetryCodes; ++i) console << kSymmetryCodeMessage << "\n\n";
    for (const std::string& line : echoLines(parameters)) console << line << '\n';

    const std::string trimmedName = withoutTrailingBlanks(c.orientationFileName);
    std::unique_ptr<std::ifstream> orientationFile =
        openOrientationFile(trimmedName.empty() ? fs::path() : environment.workingDirectory / trimmedName);
    if (!orientationFile) {
        console << "     *** INVALID FILE NAME :  " << c.orientationFileName << " ***\n\n";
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
    const OrientationReadResult read = readOrientations(lines, selection);
    orientationFile.reset();
    if (read.failedAngles) console << '\n' << readErrorLine(read.orientations.size(), *read.failedAngles) << '\n';
    console << summaryLine(read.orientations.size(), read.linesRead) << '\n';

    const std::vector<double> factors = smoothingFactors(c.halfWidth, c.lend, console);
    const FactorialTables tables(std::max(c.lend, 1));
    const std::unique_ptr<HarmonicSums> sums = quickerHarmonicSums(read.orientations, tables, c.lend);
    double odIndex = 1.0;
    double autocorrelationIndex = 1.0;
    console << progressStart() << std::flush;
    for (int l = 1; l <= c.lend; ++l) {
        const DegreeFunctions degree = prepareDegree(l, parameters.crystalGroup, parameters.sampleGroup, tables);
        console << progressRowStart(l) << std::flush;
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;

        const DegreeCoefficients d = finishDegree(l, sums->sum(degree), factors[l], c.inv == 1);
        for (int nu = 0; nu < d.od.rows(); ++nu)
            for (int mu = 0; mu < d.od.cols(); ++mu) hcc.record(coefficientRecord(l, nu + 1, mu + 1, d.od(nu, mu)));
        for (int a = 0; a < d.autocorrelation.rows(); ++a)
            for (int b = 0; b < d.autocorrelation.cols(); ++b)
                hcu.record(coefficientRecord(l, a + 1, b + 1, d.autocorrelation(a, b)));
        odIndex += d.odIncrement;
        autocorrelationIndex += d.autoIncrement;
        console << progressRowValues(factors[l] / (2.0 * l + 1.0), odIndex, autocorrelationIndex) << std::flush;
    }

    const long long limit = static_cast<long long>(c.lend) * (2LL * c.lend + 1) * (2LL * c.lend + 1);
    hcc.complete(indexLine(c.halfWidth, odIndex, c.lend), limit);
    hcu.complete(indexLine(c.halfWidth, autocorrelationIndex, c.lend), limit);

    console << "\n\n   ***   PROGRAM FINISHED   ***\n\n" << std::flush;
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
