#include "ZudeRun.h"

#include "BinaryOdf.h"
#include "OrientationListFile.h"
#include "Configuration.h"
#include "EulerConversion.h"
#include "FourierHarmonicSums.h"
#include "GaussKernel.h"
#include "KernelSums.h"
#include "LatticeSums.h"
#include "OdfBox.h"
#include "OdfQuadrature.h"
#include "OrientationReader.h"
#include "OrientationStream.h"
#include "ProgramRun.h"
#include "SeriesSums.h"
#include "StandardListing.h"
#include "ZudeConfiguration.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>

namespace zude {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "ZUDE.CFG";
constexpr const char* kInputName = "ZUDE.INP";
constexpr const char* kListingName = "ZUDE.LST";
constexpr const char* kOdfName = "ZUDE.YCP";
constexpr const char* kStandardName = "ZUDE.STD";

// Every value written is within this (m.r.d.) of the exact smoothed ODF: the hundredths that
// the figure files show. Kernel tails below it are left out, or the series is cut where its
// remainder falls below it.
constexpr double kTolerance = 0.01;
// Half widths (degrees) ZUDE smooths with: from the 1 degree the KESA workbench allows to the
// 90 of the component editor's widest FWHM.
constexpr double kNarrowest = 1.0;
constexpr double kWidest = 90.0;
// The width of files without the component header (TSL OIM maps): the KESA workbench's default.
constexpr double kHeaderlessWidth = 10.0;
// A weight beyond this is no weight, and sums of such could overflow.
constexpr double kLargestWeight = 1e30;
// The lattice's interpolation keeps every kernel value within this share of its peak: at most
// this share of the largest value of the ODF (0.002 m.r.d. in an ODF of maximum 10).
constexpr double kLatticeError = 2e-4;
// Up to this many orientations the kernel sums are taken term by term, exact but for the
// tails; beyond, the lattice is cheaper for every kernel it serves.
constexpr std::size_t kTermByTermMost = 20000;

using programs::formatted;
using RunFailure = programs::ProgramFailure;

const char* formatName(int format) {
    static const char* const names[] = {"standard cpt", "Ashcombe EBSP", "TSL OIM", "Channel OIM", "short cpt"};
    return names[format - 1];
}

const char* conventionName(int convention) {
    static const char* const names[] = {"Roe/Matthies", "Bunge", "Canova", "Kocks", "axis-angle"};
    return names[convention - 1];
}

ZudeConfiguration loadConfiguration(const fs::path& path) {
    const programs::InputFile file = programs::readInputFile(path);
    if (!file.bytes) throw RunFailure("cannot read the configuration file " + std::string(kConfigurationName) + ": " + file.error);
    std::istringstream in(*file.bytes);
    ZudeConfigurationRead read = readZudeConfiguration(in);
    if (!read.configuration)
        throw RunFailure("cannot read the configuration file " + std::string(kConfigurationName) + ": " + read.error);
    return *read.configuration;
}

void checkConfiguration(const ZudeConfiguration& c) {
    const std::string where = std::string(kConfigurationName) + " line ";
    if (c.crystalCode == 0)
        throw RunFailure(where + "4: the crystal symmetry code is 0 (missing); the orientation file's header must give it (1 to 11)");
    if (c.crystalCode < 1 || c.crystalCode > 11 || c.sampleCode < 1 || c.sampleCode > 11)
        throw RunFailure(where + formatted("4: the symmetry codes are %d and %d; each must be 1 to 11 (the second: the "
                                           "sample symmetry 1 to 4 of an ODF, or the second grain's crystal symmetry of an MDF)",
                                           c.crystalCode, c.sampleCode));
    if (c.eulerConvention < 1 || c.eulerConvention > 5)
        throw RunFailure(where + formatted("6: the Euler convention is %d; it must be 1 to 5", c.eulerConvention));
    if (c.fileFormat < 1 || c.fileFormat > 5)
        throw RunFailure(where + formatted("7: the input format is %d; it must be 1 to 5", c.fileFormat));
    if (c.numberToUse < 1)
        throw RunFailure(where + formatted("8: the number to use is %lld; at least one orientation must be used", c.numberToUse));
    if (c.numberToSkip < 0)
        throw RunFailure(where + formatted("8: the number to skip is %lld; it must not be negative", c.numberToSkip));
    if (c.phase < 1 || c.phase > 3) throw RunFailure(where + formatted("8: the phase number is %d; it must be 1 to 3", c.phase));
    // The lattice goes into the binary file's header as 4-byte reals.
    for (double v : c.lattice)
        if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
            throw RunFailure(where + formatted("5: the lattice value %g is too large for the binary ODF's header", v));
}

// The orientation file, opened for reading line by line; a FIFO or a directory is refused
// without being waited on.
std::unique_ptr<std::ifstream> openOrientations(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        throw RunFailure("cannot read the orientation file " + std::string(kInputName) + ": it is missing or not a regular file");
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) throw RunFailure("cannot open the orientation file " + std::string(kInputName));
    return in;
}

// The half width: the default FWHM of the component header (line 5).
double halfWidthOf(const texture::OrientationListHeader& header) {
    const double b = header.defaultFwhm;
    if (!(b >= kNarrowest && b <= kWidest))
        throw RunFailure(formatted("%s line 5: the default FWHM, the Gauss half width to smooth with, is %g degrees; ZUDE "
                                   "smooths with %g to %g degrees",
                                   kInputName, b, kNarrowest, kWidest));
    return b;
}

// Sums of either kind behind one face.
class Smoothing {
public:
    virtual ~Smoothing() = default;
    virtual void add(const std::vector<kesa::Orientation>& block) = 0;
    virtual std::vector<double> boxValues(double weightSum, std::ostream& console) = 0;
};

// Kernel sums at the nodes: term by term for few orientations; for many, when the kernel is
// wide enough for a lattice that fits its memory bound, through the lattice, whose cost does
// not grow with their number. The orientations are kept until there are so many.
class NodeSmoothing final : public Smoothing {
public:
    NodeSmoothing(const texture::OdfBox& box, double halfWidth, int threads)
        : box_(box), kernel_(halfWidth), threads_(threads), lattice_(LatticeSums::latticeFor(box, kernel_, kTolerance, kLatticeError)) {}
    void add(const std::vector<kesa::Orientation>& block) override {
        if (!latticeSums_) kept_.insert(kept_.end(), block.begin(), block.end());
        if (!latticeSums_ && lattice_ && kept_.size() > kTermByTermMost) {
            latticeSums_ = std::make_unique<LatticeSums>(box_, kernel_, kTolerance, *lattice_, threads_);
            latticeSums_->add(kept_);
            kept_ = std::vector<kesa::Orientation>();
        } else if (latticeSums_) {
            latticeSums_->add(block);
        }
    }
    std::vector<double> boxValues(double weightSum, std::ostream&) override {
        if (latticeSums_) return latticeSums_->boxValues(weightSum);
        KernelSums sums(box_, kernel_, kTolerance, threads_);
        sums.add(kept_);
        return sums.boxValues(weightSum);
    }
    std::string method() const {
        const double reach = kernel_.reach(kTolerance) * 180.0 / std::numbers::pi;
        if (!latticeSums_)
            return formatted("kernel sums at the nodes, tails below %g m.r.d. (beyond %.1f degrees) left out", kTolerance, reach);
        return formatted("kernel sums at the nodes from a lattice of %.2f degrees (%d-point interpolation, within %g of "
                         "the kernel's peak), tails below %g m.r.d. (beyond %.1f degrees) left out",
                         5.0 / lattice_->steps, lattice_->order, kLatticeError, kTolerance, reach);
    }

private:
    texture::OdfBox box_;
    texture::GaussKernel kernel_;
    int threads_;
    std::optional<Lattice> lattice_;
    std::vector<kesa::Orientation> kept_;
    std::unique_ptr<LatticeSums> latticeSums_;
};

class SeriesSmoothing final : public Smoothing {
public:
    SeriesSmoothing(const texture::OdfBox& box, double halfWidth, int degree, int threads)
        : sums_(box, halfWidth, degree, threads) {}
    void add(const std::vector<kesa::Orientation>& block) override { sums_.add(block); }
    std::vector<double> boxValues(double weightSum, std::ostream& console) override {
        return sums_.boxValues(weightSum, console);
    }

private:
    SeriesSums sums_;
};

// The lowest degree whose series is within the tolerance everywhere; nothing when even
// KESA's highest degree is not.
std::optional<int> seriesDegree(const texture::GaussKernel& kernel, std::ostream& console) {
    const std::vector<double> remainders = kernel.seriesRemainders(kesa::kHighestDegree, console);
    for (int l = 1; l <= kesa::kHighestDegree; ++l)
        if (remainders[l] <= kTolerance) return l;
    return std::nullopt;
}

void runSteps(const fs::path& work, int threads, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("ZUDE - Gauss-smoothed ODF or MDF from individual orientations, on the 5-degree grid");
    say();

    // The results of an earlier run go first, so a failed run leaves none that looks current.
    std::error_code ignored;
    for (const char* name : {kOdfName, kStandardName}) fs::remove(work / name, ignored);

    const ZudeConfiguration c = loadConfiguration(work / kConfigurationName);
    checkConfiguration(c);
    const texture::OdfBox box = *texture::odfBox(c.crystalCode, c.sampleCode);
    const bool misorientations = c.sampleCode > 4;

    std::unique_ptr<std::ifstream> file = openOrientations(work / kInputName);
    kesa::LineReader lines(*file);
    double halfWidth = kHeaderlessWidth;
    if (c.fileFormat != 3) {
        const texture::OrientationListHeaderRead header = texture::readComponentHeader(lines);
        if (!header.header) throw RunFailure(std::string("cannot read the header of ") + kInputName + ": " + header.error);
        halfWidth = halfWidthOf(*header.header);
    }

    say("Title              : \"" + programs::trimmed(c.title) + "\"");
    say("Orientation file   : " + std::string(kInputName) + " (" + programs::trimmed(c.dataFile) + ")");
    say(formatted("                     format %d (%s), Euler convention %d (%s)", c.fileFormat, formatName(c.fileFormat),
                  c.eulerConvention, conventionName(c.eulerConvention)));
    if (misorientations)
        say(formatted("Symmetry codes     : %d and %d, crystal symmetries on both sides: an MDF", c.crystalCode, c.sampleCode));
    else
        say(formatted("Symmetry codes     : crystal %d, sample %d: an ODF", c.crystalCode, c.sampleCode));
    say(formatted("Selection          : skip %lld, use %lld, phase %d, minimum weights %g %g %g", c.numberToSkip,
                  c.numberToUse, c.phase, c.minimumWeights[0], c.minimumWeights[1], c.minimumWeights[2]));
    if (c.fileFormat == 3)
        say(formatted("Gauss half width   : %g degrees (a TSL OIM map has no component header to give it)", halfWidth));
    else
        say(formatted("Gauss half width   : %g degrees (the default FWHM on line 5 of %s)", halfWidth, kInputName));

    const auto start = std::chrono::steady_clock::now();
    const texture::GaussKernel kernel(halfWidth);
    std::ostringstream besselMessages;
    const std::optional<int> degree = seriesDegree(kernel, besselMessages);
    std::unique_ptr<Smoothing> smoothing;
    const NodeSmoothing* nodeSmoothing = nullptr;
    const int sharing = threads > 0 ? threads : kesa::FourierHarmonicSums::defaultThreads();
    if (degree) {
        say(formatted("Method             : KESA's harmonic series to degree %d, its remainder below %g m.r.d.", *degree, kTolerance));
        smoothing = std::make_unique<SeriesSmoothing>(box, halfWidth, *degree, sharing);
    } else {
        auto node = std::make_unique<NodeSmoothing>(box, halfWidth, sharing);
        nodeSmoothing = node.get();
        smoothing = std::move(node);
    }

    kesa::OrientationSelection selection;
    selection.fileFormat = c.fileFormat;
    selection.conversionCode = kesa::conversionCode(c.eulerConvention);
    selection.numberToUse = c.numberToUse;
    selection.numberToSkip = c.numberToSkip;
    selection.phase = c.phase;
    selection.minimumWeights = c.minimumWeights;
    selection.crystalSymmetryCode = c.crystalCode;
    selection.limit = std::numeric_limits<std::size_t>::max();
    kesa::OrientationReader reader(lines, selection);
    std::vector<kesa::Orientation> block;
    double weightSum = 0.0;
    while (!reader.finished()) {
        block.clear();
        reader.read(block, kesa::kStreamBlock);
        for (const kesa::Orientation& o : block) {
            if (!(o.weight >= 0.0 && o.weight <= kLargestWeight))
                throw RunFailure(formatted("orientation %llu selected has the weight %g; weights must lie from 0 to %g",
                                           reader.selected() - block.size() + (&o - block.data()) + 1, o.weight, kLargestWeight));
            weightSum += o.weight;
        }
        smoothing->add(block);
    }
    if (reader.failedAngles())
        throw RunFailure(formatted("%s line %ld cannot be read as format %d (%s): a value is missing or not a number; "
                                   "no ODF is written from part of the file",
                                   kInputName, lines.lineNumber(), c.fileFormat, formatName(c.fileFormat)));
    if (reader.selected() == 0)
        throw RunFailure(formatted("no orientation is selected: %lld data lines read after skipping %lld; check the "
                                   "phase, the minimum weights and the numbers to skip and use",
                                   std::max(0LL, reader.linesRead() - c.numberToSkip), c.numberToSkip));
    if (!(weightSum > 0.0))
        throw RunFailure(formatted("the %llu selected orientations all have the weight 0: there is no distribution to smooth",
                                   reader.selected()));
    say(formatted("Orientations       : %llu selected of %lld lines read, weights summing to %g", reader.selected(),
                  reader.linesRead(), weightSum));
    if (nodeSmoothing) say("Method             : " + nodeSmoothing->method());

    std::vector<double> values = smoothing->boxValues(weightSum, besselMessages);
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        throw RunFailure("the smoothed values are not all finite numbers");
    const double lowest = *std::min_element(values.begin(), values.end());
    if (lowest < 0.0) {
        // Only a series or the lattice's interpolation can dip below 0, by no more than its
        // error: the smoothed ODF itself is positive.
        const auto negative = std::count_if(values.begin(), values.end(), [](double v) { return v < 0.0; });
        for (double& v : values) v = std::max(v, 0.0);
        say(formatted("Below zero         : %ld nodes down to %.3g m.r.d. (the %s), written as 0", static_cast<long>(negative),
                      lowest, nodeSmoothing ? "lattice's interpolation error" : "series' remainder"));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    texture::BinaryOdf odf = *texture::makeBinaryOdf(c.crystalCode, c.sampleCode);
    odf.title = c.title;
    odf.title2 = formatted("%s of %llu %s, Gauss %g deg, 5 deg grid, m.r.d.", misorientations ? "MDF" : "ODF",
                           reader.selected(), misorientations ? "misorientations" : "orientations", halfWidth);
    odf.lattice = c.lattice;
    for (std::size_t i = 0; i < values.size(); ++i) odf.values[i] = static_cast<float>(values[i]);
    const std::vector<double> weights = texture::boxNodeWeights(box);
    texture::fillHeaderStatistics(odf, weights);
    const texture::OdfStatistics statistics = texture::odfStatistics(odf, weights);
    say(formatted("%s                : mean %.4f over the nodes, minimum %.4g, maximum %.4g m.r.d., texture index %.4g",
                  misorientations ? "MDF" : "ODF", statistics.mean, statistics.minimum, statistics.maximum,
                  statistics.textureIndex));
    if (std::fabs(statistics.mean - 1.0) > 0.01)
        say("                     (the nodes are 5 degrees apart: they sample a kernel this narrow too coarsely for their mean to be 1)");

    if (!programs::writeWholeFile(work / kOdfName, texture::binaryOdfBytes(odf)))
        throw RunFailure("cannot write the result file " + std::string(kOdfName));
    if (!programs::writeWholeFile(work / kStandardName, texture::standardListingText(odf))) {
        fs::remove(work / kOdfName, ignored);
        throw RunFailure("cannot write the result file " + std::string(kStandardName));
    }
    say(formatted("Written            : %s (binary, %d x %d x %d values, phi1 to %d, PHI to %d, phi2 to %d degrees) and %s "
                  "(standard listing); computed in %.2f s",
                  kOdfName, box.phi1Nodes(), box.PhiNodes(), box.phi2Nodes(), box.phi1Steps * 5, box.PhiSteps * 5,
                  box.phi2Steps * 5, kStandardName, seconds));
}

}  // namespace

int runZude(const fs::path& workingDirectory, std::ostream& console, int threads) {
    programs::Listing listing(workingDirectory / kListingName);
    return programs::runProgram("ZUDE", workingDirectory, listing, console,
                                [&](const programs::Report& report) { runSteps(workingDirectory, threads, report); });
}

}  // namespace zude
