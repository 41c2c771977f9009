#include "KesaTestSupport.h"
#include "CoefficientSet.h"
#include "PoleFigureFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::writeFile;

// Runs a staged program in `work` as the launcher does, with `fixed` as the fixed directory.
int runProgram(const std::string& name, const fs::path& work, const fs::path& fixed) {
    const std::string command = "cd \"" + work.string() + "\" && QUINDOL_FIXED_DIR=\"" + fixed.string() + "\" \""
                                + QUINDOL_STAGE_DIR + "/" + name + "\" < /dev/null > \"" + name + ".out\" 2>&1";
    return std::system(command.c_str());
}

std::vector<programs::PoleFigureData> poleFigures(const fs::path& path) {
    std::istringstream in(readFile(path));
    const programs::PoleFigureRead read = programs::readPoleFigureFile(in);
    EXPECT_EQ(read.error, "") << path;
    return read.figures;
}

double correlation(const std::vector<int>& a, const std::vector<int>& b) {
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= a.size();
    mb /= b.size();
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

// DEMO2.CPa -> KESA -> NURI -> BAFE2: coefficients, pole figures that agree with the
// demonstration pole figures DEMO1.XPa (made directly from the same model texture, so the
// agreement also checks that angles, frames and axes mean the same on both roads), and a
// drawing.
TEST(DemoChain, OrientationsBecomeCoefficientsPoleFiguresAndAPlot) {
    kesa::testing::TempDir dir;
    const fs::path work = dir.path() / "work", fixed = dir.path() / "fixed";
    fs::create_directories(work);
    fs::create_directories(fixed);
    fs::copy_file(QUINDOL_SOURCE_DIR "/data/workdir/DEMO2.CPa", work / "DEMO2.CPa");

    writeFile(fixed / "KESA.CFG", "0 200\n\"Cu sheet demo\nDEMO2.CPa\n7 1\n1 1 1 90 90 90\n2\n1\n1000 0 1\n0 0 0\n15\n22 0\n");
    ASSERT_EQ(runProgram("KESA", work, fixed), 0) << readFile(work / "KESA.out");
    ASSERT_EQ(readFile(fixed / "STATUS.TEX"), "1\n");
    fs::copy_file(work / "DEMO2.HCC", work / "NURI.INP");

    writeFile(fixed / "VESK.CFG", "0 200\n\"Cu sheet demo\"\nNURI.INP\n7 1\n1 1 1 90 90 90\n15 1 1 22\n22 3 0\n"
                                  "1 1 1 1 1 1\n2 0 0 1 1 1\n2 2 0 1 1 1\n");
    ASSERT_EQ(runProgram("NURI", work, fixed), 0) << readFile(work / "NURI.LST");
    ASSERT_EQ(readFile(fixed / "STATUS.TEX"), "1\n");
    const auto computed = poleFigures(work / "NURI.XHP");
    const auto measured = poleFigures(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.XPa");
    ASSERT_EQ(computed.size(), 3u);
    ASSERT_EQ(measured.size(), 3u);
    for (int f = 0; f < 3; ++f) EXPECT_GT(correlation(computed[f].values, measured[f].values), 0.85) << "figure " << f + 1;

    fs::copy_file(work / "NURI.XHP", work / "BAFE.INP");
    writeFile(work / "BAFE.CFG", "0 200\n0\n\"Cu sheet demo\"\nDEMO2.XHP\n0 500\n4\n1\n0\n2\n0\n0\n0\n1\n0\n0\n3\n"
                                 "'  111  ' 1\n'  200  ' 1\n'  220  ' 1\n6\n50\n100\n141\n200\n283\n400\n100 0\n200\n");
    ASSERT_EQ(runProgram("BAFE2", work, fixed), 0) << readFile(work / "BAFE.LST");
    EXPECT_EQ(readFile(work / "STATUS.TEX"), "1\n");
    EXPECT_GT(fs::file_size(work / "BAFE.EPS"), 10000u);
}

// The largest difference between two files' figures, and the largest value of the first.
struct FigureComparison {
    int largestDifference = 0;
    int largestValue = 0;
};

FigureComparison compareFigures(const std::vector<programs::PoleFigureData>& a, const std::vector<programs::PoleFigureData>& b) {
    FigureComparison c;
    EXPECT_EQ(a.size(), b.size());
    for (std::size_t f = 0; f < std::min(a.size(), b.size()); ++f)
        for (std::size_t n = 0; n < a[f].values.size(); ++n) {
            c.largestDifference = std::max(c.largestDifference, std::abs(a[f].values[n] - b[f].values[n]));
            c.largestValue = std::max(c.largestValue, a[f].values[n]);
        }
    return c;
}

texture::CoefficientSet coefficients(const fs::path& path) {
    std::istringstream in(readFile(path));
    texture::CoefficientRead read = texture::readCoefficients(in, 47);
    EXPECT_TRUE(read.set) << path << ": " << read.error;
    return read.set ? *read.set : texture::CoefficientSet{};
}

// DEMO2.CPa -> KESA -> JEMA gives a binary ODF; NOVE2 and RUBE2 of it draw the figures that
// NURI draws from the coefficients themselves, and FOBE2 gives the coefficients back.
TEST(DemoChain, CoefficientsBecomeABinaryOdfWhoseFiguresAndCoefficientsAgree) {
    kesa::testing::TempDir dir;
    const fs::path work = dir.path() / "work", fixed = dir.path() / "fixed";
    fs::create_directories(work);
    fs::create_directories(fixed);
    fs::copy_file(QUINDOL_SOURCE_DIR "/data/workdir/DEMO2.CPa", work / "DEMO2.CPa");
    writeFile(fixed / "KESA.CFG", "0 200\n\"Cu sheet demo\nDEMO2.CPa\n7 3\n1 1 1 90 90 90\n2\n1\n1000 0 1\n0 0 0\n10\n22 0\n");
    ASSERT_EQ(runProgram("KESA", work, fixed), 0) << readFile(work / "KESA.out");
    for (const char* copy : {"JEMA.INP", "NURI.INP"}) fs::copy_file(work / "DEMO2.HCC", work / copy);

    const std::string header = "0 200\n\"Cu sheet demo\"\nX\n7 3\n1 1 1 90 90 90\n";
    writeFile(fixed / "JEMA.CFG", "0 200\n\"Cu sheet demo\"\nJEMA.INP\n7 3\n1 1 1 90 90 90\n10 1 1 22\n22\n1 0 0\n0 0 0 0\n");
    ASSERT_EQ(runProgram("JEMA", work, fixed), 0) << readFile(work / "JEMA.LST");
    ASSERT_EQ(readFile(fixed / "STATUS.TEX"), "1\n");
    for (const char* copy : {"NOVE.INP", "RUBE.INP", "FOBE.INP"}) fs::copy_file(work / "JEMA.YHS", work / copy);

    const std::string rows = "1 1 1 1 1 1\n2 0 0 1 1 1\n2 2 0 0 1 1\n";
    writeFile(fixed / "VESK.CFG", "0 200\n\"Cu sheet demo\"\nNURI.INP\n7 3\n1 1 1 90 90 90\n10 1 1 22\n22 3 0\n" + rows);
    ASSERT_EQ(runProgram("NURI", work, fixed), 0) << readFile(work / "NURI.LST");
    writeFile(work / "NOVE.CFG", header + "0 0 0 0\n3\n" + rows);
    ASSERT_EQ(runProgram("NOVE2", work, fixed), 0) << readFile(work / "NOVE.LST");
    FigureComparison poles = compareFigures(poleFigures(work / "NURI.XHP"), poleFigures(work / "NOVE.XPO"));
    // 0.02 m.r.d. or 1 % of the maximum, in hundredths.
    EXPECT_LE(poles.largestDifference, std::max(2, poles.largestValue / 100)) << "largest " << poles.largestValue;

    const std::string directions = "0 0 1 0 1 1\n1 0 0 1 1 1\n";
    writeFile(fixed / "VESK.CFG", "0 200\n\"Cu sheet demo\"\nNURI.INP\n7 3\n1 1 1 90 90 90\n10 1 1 22\n22 0 2\n" + directions);
    ASSERT_EQ(runProgram("NURI", work, fixed), 0) << readFile(work / "NURI.LST");
    writeFile(work / "RUBE.CFG", header + "0 0 0 0\n2\n" + directions);
    ASSERT_EQ(runProgram("RUBE2", work, fixed), 0) << readFile(work / "RUBE.LST");
    FigureComparison inverse = compareFigures(poleFigures(work / "NURI.XHI"), poleFigures(work / "RUBE.XIO"));
    EXPECT_LE(inverse.largestDifference, std::max(2, inverse.largestValue / 100)) << "largest " << inverse.largestValue;

    writeFile(work / "FOBE.CFG", header + "0 0 0 0\n22\n");
    ASSERT_EQ(runProgram("FOBE2", work, fixed), 0) << readFile(work / "FOBE.LST");
    const texture::CoefficientSet given = coefficients(work / "DEMO2.HCC"), back = coefficients(work / "FOBE.HOD");
    ASSERT_EQ(back.lend, 22);
    // The ODF of degree 22 is exact on the grid; what is left is the single precision of its
    // values (FOBE.LST lists the bound degree by degree) and the 8 digits of the records.
    for (int l = 1; l <= 22; ++l)
        for (int i = 0; i < given.degrees[l].rows(); ++i)
            for (int j = 0; j < given.degrees[l].cols(); ++j)
                EXPECT_NEAR(back.degrees[l](i, j), given.degrees[l](i, j), 2e-5 * std::sqrt(2.0 * l + 1))
                    << "l " << l << " " << i + 1 << " " << j + 1;
}

// The relative error RP0 of a recalculated figure against a measured one, in percent: the mean
// of |measured - recalculated| / measured over the points measured at `level` m.r.d. or above
// (values in hundredths).
double rp0(const std::vector<int>& measured, const std::vector<int>& recalculated, double level) {
    double sum = 0.0;
    int count = 0;
    for (std::size_t n = 0; n < measured.size(); ++n)
        if (measured[n] >= 100.0 * level) {
            sum += std::abs(measured[n] - recalculated[n]) / double(measured[n]);
            ++count;
        }
    return count ? 100.0 * sum / count : 0.0;
}

// The total RP0 that DOSA.LST reports.
double listedTotalRp0(const std::string& listing) {
    const std::size_t at = listing.find("Total RP0 ");
    return at == std::string::npos ? -1.0 : std::atof(listing.c_str() + at + 10);
}

// DEMO1.XPa -> DOSA2 -> NOVE2: the measured pole figures become an ODF whose pole figures,
// integrated by NOVE independently of DOSA's own recalculation, reproduce the measured ones
// within the RP that DOSA lists; BAFE2 draws DOSA's experimental and recalculated figures.
TEST(DemoChain, MeasuredPoleFiguresBecomeAnOdfWhosePoleFiguresReproduceThem) {
    kesa::testing::TempDir dir;
    const fs::path work = dir.path() / "work", fixed = dir.path() / "fixed";
    fs::create_directories(work);
    fs::create_directories(fixed);
    fs::copy_file(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.XPa", work / "DOSA.INP");
    const std::string header = "0 200\n\"Cu sheet demo\"\nDEMO1.XPa\n7 1\n1 1 1 90 90 90\n";
    writeFile(work / "DOSA.CFG", header + "30 1 0.25 0.05 1 0 2 1.1 1 2\n3\n1 1 1 1 0 90\n2 0 0 1 0 90\n2 2 0 1 0 90\n");
    ASSERT_EQ(runProgram("DOSA2", work, fixed), 0) << readFile(work / "DOSA2.out");
    ASSERT_EQ(readFile(work / "STATUS.TEX"), "1\n") << readFile(work / "DOSA.LST");
    const double listed = listedTotalRp0(readFile(work / "DOSA.LST"));
    ASSERT_GT(listed, 0.0) << readFile(work / "DOSA.LST");

    // DOSA.XPX: per figure the measured one scaled to m.r.d., then the recalculated one.
    const auto figures = poleFigures(work / "DOSA.XPX");
    ASSERT_EQ(figures.size(), 6u);
    fs::copy_file(work / "DOSA.YOD", work / "NOVE.INP");
    writeFile(work / "NOVE.CFG", header + "0 0 0 0\n3\n1 1 1 1 1 1\n2 0 0 1 1 1\n2 2 0 1 1 1\n");
    ASSERT_EQ(runProgram("NOVE2", work, fixed), 0) << readFile(work / "NOVE.LST");
    ASSERT_EQ(readFile(work / "STATUS.TEX"), "1\n") << readFile(work / "NOVE.LST");
    const auto integrated = poleFigures(work / "NOVE.XPO");
    ASSERT_EQ(integrated.size(), 3u);
    double total = 0.0;
    for (std::size_t f = 0; f < 3; ++f) {
        const std::vector<int>& measured = figures[2 * f].values;
        // NOVE's integration and DOSA's recalculation of the same ODF agree closely...
        EXPECT_LT(rp0(figures[2 * f + 1].values, integrated[f].values, 0.05), 1.0) << "figure " << f + 1;
        total += rp0(measured, integrated[f].values, 0.05);
    }
    // ... so NOVE's figures reproduce the measured ones as well as DOSA says its own do.
    EXPECT_LE(total / 3, listed * 1.05 + 0.2) << "listed RP0 " << listed;

    fs::copy_file(work / "DOSA.XPX", work / "BAFE.INP");
    writeFile(work / "BAFE.CFG", "0 200\n0\n\"Cu sheet demo\"\nDOSA.XPX\n0 500\n4\n1\n0\n2\n0\n0\n0\n1\n0\n0\n6\n"
                                 "'  111  ' 1\n'  111  ' 1\n'  200  ' 1\n'  200  ' 1\n'  220  ' 1\n'  220  ' 1\n"
                                 "6\n50\n100\n141\n200\n283\n400\n100 0\n200\n");
    ASSERT_EQ(runProgram("BAFE2", work, fixed), 0) << readFile(work / "BAFE.LST");
    EXPECT_EQ(readFile(work / "STATUS.TEX"), "1\n") << readFile(work / "BAFE.LST");
    EXPECT_GT(fs::file_size(work / "BAFE.EPS"), 10000u);
}

}  // namespace
