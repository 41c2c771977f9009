#include "ImportTestSupport.h"

#include "FunctionMatrix.h"
#include "HarmonicSums.h"
#include "ListInput.h"
#include "OrientationListFile.h"
#include "OrientationReader.h"
#include "SymmetryCodes.h"
#include "SymmetryGroups.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using namespace importtest;
constexpr double kPi = std::numbers::pi;

std::string line(const char* pattern, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// A one-phase ".ang" map of `list`, angles printed in radians with five decimals.
std::string angMap(const std::vector<Bunge>& list) {
    std::string text = "# TEM_PIXperUM 1.0\n# Phase 1\n# MaterialName  \tAluminium\n# Symmetry 43\n"
                       "# LatticeConstants 4.050 4.050 4.050 90.000 90.000 90.000\n# GRID: SqrGrid\n#\n";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += line("%10.5f%10.5f%10.5f %12.5f %12.5f %7.1f %6.3f %2d %6.3f %6.3f\n", list[i].phi1 * kPi / 180,
                     list[i].Phi * kPi / 180, list[i].phi2 * kPi / 180, double(i % 10), double(i / 10), 1500.0, 0.5, 1,
                     0.0, 1.0);
    return text;
}

// The same map in the ".ctf" layout, degrees with four decimals.
std::string ctfMap(const std::vector<Bunge>& list) {
    std::string text = "Channel Text File\nPrj\tround trip\nPhases\t1\n4.050;4.050;4.050\t90.000;90.000;90.000\tAluminium\t11\t225\n"
                       "Phase\tX\tY\tBands\tError\tEuler1\tEuler2\tEuler3\tMAD\tBC\tBS\n";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += line("1\t%.4f\t%.4f\t8\t0\t%.4f\t%.4f\t%.4f\t0.5000\t150\t200\n", double(i % 10), double(i / 10),
                     list[i].phi1, list[i].Phi, list[i].phi2);
    return text;
}

// The data lines of an orientation file read back column by column, the header passed over.
std::vector<std::array<double, 4>> orientationLines(const fs::path& path) {
    std::istringstream in(readBytes(path));
    std::string text;
    for (int i = 0; i < 7; ++i) std::getline(in, text);
    std::vector<std::array<double, 4>> rows;
    std::array<double, 4> row{};
    while (in >> row[0] >> row[1] >> row[2] >> row[3]) rows.push_back(row);
    return rows;
}

// KESA's harmonic sums (cubic crystal, triclinic sample) of an orientation file.
std::vector<kesa::Matrix> kesaSums(const std::string& fileText, int lmax) {
    kesa::OrientationSelection selection;
    selection.fileFormat = 1;
    selection.conversionCode = 1;  // Bunge
    selection.numberToUse = 1'000'000;
    selection.crystalSymmetryCode = 7;
    std::istringstream in(fileText);
    const kesa::OrientationReadResult read = kesa::readOrientationFile(in, selection);
    const kesa::FactorialTables tables(lmax);
    kesa::ReferenceHarmonicSums sums(read.orientations, tables);
    std::vector<kesa::Matrix> result;
    for (int l = 1; l <= lmax; ++l) {
        const kesa::DegreeFunctions degree = kesa::prepareDegree(l, kesa::rotationGroupCode(7), 1, tables);
        if (degree.crystal.count() == 0) continue;
        result.push_back(sums.sum(degree));
    }
    return result;
}

struct RoundTrip {
    const char* extension;
    std::string (*map)(const std::vector<Bunge>&);
    double precision;  // degrees: the map's printed precision and the output's
};

class EbsdRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Known orientations written in the layout come back as they were, to the printed precision,
// and KESA computes the same coefficients from the import as from the orientations themselves.
TEST_P(EbsdRoundTrip, ImportGivesTheOrientationsAndKesaTheSameCoefficients) {
    const RoundTrip c = GetParam();
    const fs::path dir = scratchDirectory();
    const std::vector<Bunge> list = randomOrientations(300, 11);
    writeBytes(dir / (std::string("map") + c.extension), c.map(list));

    import::ImportOptions o;
    o.input = dir / (std::string("map") + c.extension);
    o.output = dir / "map.cpt";
    importtest::import(o);

    const std::vector<std::array<double, 4>> rows = orientationLines(o.output);
    ASSERT_EQ(rows.size(), list.size());
    double worst = 0.0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        worst = std::max({worst, std::fabs(rows[i][0] - list[i].phi1), std::fabs(rows[i][1] - list[i].Phi),
                          std::fabs(rows[i][2] - list[i].phi2)});
        EXPECT_EQ(rows[i][3], 1.0);
    }
    EXPECT_LT(worst, c.precision);

    // The orientations themselves, at full precision, in KESA's own reading.
    std::string direct = "direct\nname\n7 1\n1 1 1 90 90 90\n0 5 0 1\n300 0\nB\n";
    for (const Bunge& b : list) direct += line("%.12f %.12f %.12f 1\n", b.phi1, b.Phi, b.phi2);
    const std::vector<kesa::Matrix> expected = kesaSums(direct, 12);
    const std::vector<kesa::Matrix> imported = kesaSums(readBytes(o.output), 12);
    ASSERT_EQ(imported.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    double largestDifference = 0.0, largest = 0.0;
    for (std::size_t d = 0; d < expected.size(); ++d)
        for (int r = 0; r < expected[d].rows(); ++r)
            for (int k = 0; k < expected[d].cols(); ++k) {
                largestDifference = std::max(largestDifference, std::fabs(imported[d](r, k) - expected[d](r, k)));
                largest = std::max(largest, std::fabs(expected[d](r, k)));
            }
    EXPECT_GT(largest, 0.01);  // the sums are not trivially zero
    // each angle moved by less than `precision`: a function of degree 12 by less than 12 times that
    EXPECT_LT(largestDifference, 12.0 * c.precision * kPi / 180.0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EbsdRoundTrip,
                         testing::Values(RoundTrip{".ang", angMap, 0.5e-5 * 180.0 / kPi + 0.6e-5},
                                         RoundTrip{".ctf", ctfMap, 0.5e-4 + 0.6e-5}),
                         [](const auto& info) { return std::string(info.param.extension + 1); });

struct FixtureCase {
    const char* file;
    int phase;
    double threshold;
    bool weight;
    const char* phaseName;
    int crystalCode;
    std::vector<std::array<double, 4>> rows;  // phi1, Phi, phi2, weight
    const char* skipped;                      // the report's counts
};

class EbsdFixtures : public testing::TestWithParam<FixtureCase> {};

// The hand-written maps (DOS line ends, comments among the points, two phases, a name beyond
// ASCII, a point without a solution) import the chosen phase's points only.
TEST_P(EbsdFixtures, ChosenPhaseThresholdAndWeights) {
    const FixtureCase c = GetParam();
    const fs::path dir = scratchDirectory();
    import::ImportOptions o;
    o.input = fixture(c.file);
    o.output = dir / "out.cpt";
    o.phase = c.phase;
    o.threshold = c.threshold;
    o.weight = c.weight;
    const std::string report = importtest::import(o);
    EXPECT_NE(report.find(c.skipped), std::string::npos) << report;

    const std::vector<std::array<double, 4>> rows = orientationLines(o.output);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(rows[i][k], c.rows[i][k], 1e-3) << "row " << i << " column " << k;

    std::istringstream in(readBytes(o.output));
    kesa::LineReader lines(in);
    const texture::OrientationListHeaderRead header = texture::readComponentHeader(lines);
    ASSERT_TRUE(header.header) << header.error;
    EXPECT_EQ(header.header->crystalCode, c.crystalCode);
    EXPECT_EQ(header.header->conventionLetter, 'B');
    EXPECT_EQ(header.header->title.rfind(c.phaseName, 0), 0u) << header.header->title;
    EXPECT_EQ(header.header->title.size(), 75u);  // a UTF-8 name counts in bytes; none is cut
    EXPECT_EQ(programs::trimmed(header.header->name), "out.cpt");
}

INSTANTIATE_TEST_SUITE_P(
    Maps, EbsdFixtures,
    testing::Values(
        FixtureCase{"two_phases.ang", 1, 0.0, false, "Nickel", 7,
                    {{10, 20, 30, 1}, {45, 30, 60, 1}, {200, 90, 300, 1}}, "not indexed      : 1"},
        FixtureCase{"two_phases.ang", 1, 0.1, true, "Nickel", 7, {{10, 20, 30, 0.85}, {45, 30, 60, 0.3}},
                    "below threshold  : 1"},
        FixtureCase{"two_phases.ang", 2, 0.0, false, "Titan-\xce\xb1", 11, {{100, 50, 20, 1}}, "other phases     : 3"},
        FixtureCase{"two_phases.ctf", 1, 1.0, true, "Kupfer \xce\xa9", 7, {{10, 20, 30, 150}, {200, 90, 300, 140}},
                    "below threshold  : 1"},
        FixtureCase{"two_phases.ctf", 2, 0.0, false, "Titanium", 11, {{100, 50, 20, 1}}, "not indexed      : 1"}),
    [](const auto& info) { return std::string(info.param.file).substr(11) + "_phase" + std::to_string(info.param.phase) + "_" + std::to_string(info.index); });

// A map of several phases names them when none is chosen; one of a single phase needs no choice.
TEST(EbsdPhaseChoice, SeveralPhasesNeedAChoice) {
    const fs::path dir = scratchDirectory();
    import::ImportOptions o;
    o.input = fixture("two_phases.ang");
    o.output = dir / "out.cpt";
    try {
        importtest::import(o);
        FAIL() << "imported without a phase";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("2 phases (1 Nickel, 2 Titan-\xce\xb1)"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(o.output));
}

// Every symmetry number of the two layouts against its crystal code, by the rotation group
// of each Laue class.
TEST(SymmetryCodes, VendorNumbersToCrystalCodes) {
    const std::vector<std::pair<int, int>> ang{{1, 1}, {2, 2}, {22, 3}, {4, 4}, {42, 5}, {23, 6},
                                               {43, 7}, {3, 8}, {32, 9}, {6, 10}, {62, 11}};
    for (const auto& [symmetry, code] : ang) EXPECT_EQ(import::crystalCodeOfAngSymmetry(symmetry), code) << symmetry;
    for (int unknown : {0, 20, 21, 5, 44, 63}) EXPECT_FALSE(import::crystalCodeOfAngSymmetry(unknown)) << unknown;
    // Laue groups -1, 2/m, mmm, 4/m, 4/mmm, -3, -3m, 6/m, 6/mmm, m-3, m-3m
    const int laue[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 6, 7};
    for (int group = 1; group <= 11; ++group) EXPECT_EQ(import::crystalCodeOfLaueGroup(group), laue[group - 1]);
    for (int unknown : {0, 12, -1}) EXPECT_FALSE(import::crystalCodeOfLaueGroup(unknown));
}

}  // namespace
