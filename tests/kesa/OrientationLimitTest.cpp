// The limit of selected orientations, and runs past the old limit of 50000, which stream
// their orientations onto the moments.
#include "Coefficients.h"
#include "HarmonicSums.h"
#include "KesaRunSupport.h"
#include "OrientationReader.h"
#include "Smoothing.h"
#include "SymmetryGroups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace kesa {
namespace {

using namespace kesa::testing;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A standard cpt file of `count` Bunge orientations: a scattered cluster and a random part,
// uneven weights.
std::string orientationFile(int count) {
    // The fixed seed makes the file identical on every run.
    std::mt19937_64 engine(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> scatter(0.0, 8.0);
    // Seven header lines, the last naming the Bunge convention, come before the data.
    std::string text = "Many orientations\nstandard cpt format\n    7    1\n 1 1 1 90 90 90\n 0 5 0 1\ncolumns\nBunge\n";
    char line[80];
    for (int i = 0; i < count; ++i) {
        // About 40% of the orientations are spread at random, with beta drawn uniformly in cos
        // beta. The rest cluster around (35, 45, 60) with an 8° scatter. Weights lie in [0.5,
        // 1.5).
        const bool random = unit(engine) < 0.4;
        const double a = random ? 360 * unit(engine) : 35 + scatter(engine);
        const double b = random ? std::acos(1 - 2 * unit(engine)) * 180 / std::acos(-1.0) : 45 + scatter(engine);
        const double c = random ? 360 * unit(engine) : 60 + scatter(engine);
        std::snprintf(line, sizeof line, "%.4f %.4f %.4f %.3f\n", a, b, c, 0.5 + unit(engine));
        text += line;
    }
    return text;
}

struct LimitRun {
    RunDirectory dir;
    RunSetup setup;
    explicit LimitRun(int count) {
        writeFile(dir.work() / "MANY.CPa", orientationFile(count));
        setup.orientationFile = "MANY.CPa";
        setup.sampleCode = 1;
        // numberToUse is set far above any count so it never limits the run.
        setup.numberToUse = 1000000;
        setup.lend = 8;
    }
    std::string run(const std::string& twelfthLine) {
        dir.configure(setup);
        // Appends the given text after the configuration that configure writes, to serve as the
        // twelfth line. An empty string leaves that line out.
        writeFile(dir.fixed() / "KESA.CFG", readFile(dir.fixed() / "KESA.CFG") + twelfthLine);
        const RunDirectory::Outcome outcome = dir.run();
        EXPECT_EQ(dir.status(), "1\n") << outcome.console;
        return outcome.console;
    }
};

TEST(KesaOrientationLimit, SelectsAsManyAsTheTwelfthLineAllows) {
    LimitRun run(60000);
    const struct {
        std::string twelfth;
        std::string summary;
    } cases[] = {
        {"", "NUMBER SINGLE ORIENTATIONS    :  50000  OUT OF  50000\n"},
        {" 1000\n", "NUMBER SINGLE ORIENTATIONS    :   1000  OUT OF   1000\n"},
        {" 0\n", "NUMBER SINGLE ORIENTATIONS    :  60000  OUT OF  60000\n"},
        {" 70000\n", "NUMBER SINGLE ORIENTATIONS    :  60000  OUT OF  60000\n"},
    };
    for (const auto& c : cases) EXPECT_TRUE(contains(run.run(c.twelfth), c.summary)) << "line 12: " << c.twelfth;
}

// 60000 orientations with no limit: the streamed moments give the reference path's
// coefficients on the same orientations, to the digits the file holds.
TEST(KesaOrientationLimit, NoLimitGivesTheReferenceCoefficientsOfAllOrientations) {
    LimitRun run(60000);
    run.run(" 0\n");
    const std::vector<std::string> records = lines(run.dir.workFile("MANY.HCC"));

    std::istringstream in(readFile(run.dir.work() / "MANY.CPa"));
    OrientationSelection selection;
    // Rereads the same file as Bunge angles with no limit, which gives the orientations the run
    // used.
    selection.conversionCode = 1;
    selection.numberToUse = 1000000;
    // The limit is set to the largest size_t so it never stops the reference reading.
    selection.limit = std::numeric_limits<std::size_t>::max();
    const OrientationReadResult read = readOrientationFile(in, selection);
    ASSERT_EQ(read.orientations.size(), 60000u);
    const FactorialTables tables(run.setup.lend);
    ReferenceHarmonicSums reference(read.orientations, tables);
    std::ostringstream ignored;
    const std::vector<double> factors = smoothingFactors(run.setup.halfWidth, run.setup.lend, ignored);

    // Each value is printed to eight digits: half a unit of the last one, and the fast path's
    // tolerance.
    const auto printedTolerance = [](double value) {
        // Half a unit in the eighth significant digit. For e = 0.0345, floor(log10 e) + 1 = −1, so
        // the tolerance is 5e−9 × 0.1 = 5e−10. Zero gets a negligible tolerance.
        return value == 0.0 ? 1e-99 : 5e-9 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) + 1);
    };
    std::size_t next = 5;
    double largest = 0.0, worst = 0.0;
    for (int l = 1; l <= run.setup.lend; ++l) {
        const DegreeFunctions degree = prepareDegree(l, rotationGroupCode(run.setup.crystalCode), 1, tables);
        // Degrees where either side has no functions are skipped, because the run writes no
        // records for them.
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
        // false turns inversion symmetry off.
        const DegreeCoefficients expected = finishDegree(l, reference.sum(degree), factors[l], false);
        for (int nu = 0; nu < expected.od.rows(); ++nu)
            for (int mu = 0; mu < expected.od.cols(); ++mu) {
                ASSERT_LT(next, records.size());
                // Records are compared in file order, starting after the five header lines.
                const double value = std::stod(records[next++].substr(9));
                const double e = expected.od(nu, mu);
                largest = std::max(largest, std::fabs(e));
                // 1e−10 is absolute slack taken off before scaling, so worst ≤ 1 means every value
                // is within that slack plus its printing tolerance.
                worst = std::max(worst, (std::fabs(value - e) - 1e-10) / printedTolerance(e));
            }
    }
    // Landing exactly on the end shows that the run wrote no extra records.
    EXPECT_EQ(next, records.size());
    // At least one sizeable coefficient shows the comparison is not made only on near-zero values.
    ASSERT_GT(largest, 0.1);
    EXPECT_LE(worst, 1.0);
}

}  // namespace
}  // namespace kesa
