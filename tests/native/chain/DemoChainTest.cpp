#include "KesaTestSupport.h"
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

}  // namespace
