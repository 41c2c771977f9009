// Whole runs of the driver: the files, the console and the status, in success and failure.
#include "KesaRunSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace kesa {
namespace {

using namespace kesa::testing;

// Reads the expected output from the directory named by KESA_GOLDEN_DIR, which is defined at build
// time.
std::string golden(const std::string& name) { return readFile(std::filesystem::path(KESA_GOLDEN_DIR) / name); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(KesaRun, CubicCrystalOrthorhombicSampleMatchesTheGoldenFiles) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    RunSetup setup;
    setup.title = "Golden run: cubic crystal, orthorhombic sample";
    dir.configure(setup);
    const RunDirectory::Outcome outcome = dir.run();
    // The console text is streamed into the failure message, so a bad exit shows what the program
    // printed.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.console;
    EXPECT_EQ(dir.workFile("GOLD1.HCC"), golden("GOLD1.HCC"));
    EXPECT_EQ(dir.workFile("GOLD1.HCU"), golden("GOLD1.HCU"));
    // "1\n" in the status file marks a finished run. The failure tests below expect "0\n" instead.
    EXPECT_EQ(dir.status(), "1\n");
    // temp.HCC and temp.HCU are scratch files that must be gone after the run.
    EXPECT_FALSE(dir.hasWorkFile("temp.HCC"));
    EXPECT_FALSE(dir.hasWorkFile("temp.HCU"));
}

// One orientation, no symmetry, no smoothing: H = (2l + 1) T and A = (2l + 1) I, so both
// indices grow by (2l + 1)^2 per degree and end at 1 + 9 + 25 = 35.
TEST(KesaRun, OneOrientationWithoutSymmetryGivesIndices35) {
    RunDirectory dir;
    dir.copyData("GOLD2.CPa");
    RunSetup setup;
    setup.title = "Golden run: one orientation, no symmetry";
    setup.orientationFile = "GOLD2.CPa";
    setup.crystalCode = 1;
    setup.sampleCode = 1;
    setup.eulerConvention = 1;
    // A half width of 0 turns smoothing off, as the range test below shows.
    setup.halfWidth = 0;
    // With lend 2, degrees 0, 1 and 2 contribute 1 + 9 + 25, which gives the index 35.
    setup.lend = 2;
    dir.configure(setup);
    const RunDirectory::Outcome outcome = dir.run();
    EXPECT_EQ(dir.workFile("GOLD2.HCC"), golden("GOLD2.HCC"));
    // The fifth line, index 4, is the header record; its last field is the degree the run went to.
    EXPECT_EQ(lines(dir.workFile("GOLD2.HCC"))[4], "     0.000    35.000     1.000    2");
    // A is (2l + 1) times the unit matrix; its zeros come out as rounding noise, so they are
    // compared by value
    const std::vector<std::string> hcu = lines(dir.workFile("GOLD2.HCU"));
    // Degree 0 gets no coefficient record, so the five header lines are followed by 9 entries for
    // l = 1 and 25 for l = 2.
    ASSERT_EQ(hcu.size(), 5u + 9u + 25u);
    // The third line holds the two symmetry codes, here 1 and 1.
    EXPECT_EQ(hcu[2], "    1    1");
    EXPECT_EQ(hcu[4], "     0.000    35.000     1.000    2");
    // Each coefficient record is 25 characters. l is in columns 0–2, nu in 3–5, mu in 6–8, and the
    // value starts at column 9. For example, a diagonal record of l = 2 must read 5.
    for (std::size_t i = 5; i < hcu.size(); ++i) {
        ASSERT_EQ(hcu[i].size(), 25u);
        const int l = std::stoi(hcu[i].substr(0, 3));
        const bool diagonal = hcu[i].substr(3, 3) == hcu[i].substr(6, 3);
        EXPECT_NEAR(std::stod(hcu[i].substr(9)), diagonal ? 2 * l + 1 : 0.0, 1e-12) << hcu[i];
    }

    // Compares everything from the parameter echo on, so the banner before it is left out. The
    // table shows the running sums 1, 1 + 9 = 10 and 10 + 25 = 35.
    const std::string afterBanner = outcome.console.substr(outcome.console.find("     SAMPLE"));
    EXPECT_EQ(afterBanner,
              "     SAMPLE  SYMMETRY          IGA :    1\n"
              "     CRYSTAL SYMMETRY          IGB :    1\n"
              "     OD-INVERSION SYMMETRY     INV :    0\n"
              "     HALF WIDTH                  B :    0.000\n"
              "     MAX EXPANSION            LEND :    2\n"
              "     MIN. WEIGHT 1,2,3        WMIN :    0.000    0.000    0.000\n"
              "\n     Press Enter to start the computation.\n"
              "     NUMBER SINGLE ORIENTATIONS    :      1  OUT OF      1\n"
              "\n"
              "     L      CONVERGENCE     OD INDEX     AUTOCORR INDEX\n"
              "\n"
              "     0        1.00000        1.00000        1.00000\n"
              "     1        1.00000       10.00000       10.00000\n"
              "     2        1.00000       35.00000       35.00000\n"
              "\n"
              "   ***   PROGRAM FINISHED   ***\n"
              "\n");
}

TEST(KesaRun, BannerComesFirstAndStatusIsZeroUntilTheEnd) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    dir.configure({});
    const std::string console = dir.run("").console;  // the end of input also continues
    // rfind(prefix, 0) == 0 is a starts-with test: the console must open with two newlines and
    // five spaces.
    EXPECT_EQ(console.rfind("\n\n     ", 0), 0u);
    // The banner holds a line of 50 asterisks.
    EXPECT_TRUE(contains(console, "\n     " + std::string(50, '*') + "\n"));
    EXPECT_TRUE(contains(console, "   ***   PROGRAM FINISHED   ***"));
    EXPECT_EQ(dir.status(), "1\n");
}

TEST(KesaRun, BadSymmetryCodesFallBackToOneWithTheirMessage) {
    const struct {
        int crystal, sample;
        const char* hccCodes;
        const char* hcuCodes;
    } cases[] = {{7, 12, "    7    1", "    7    7"}, {0, 3, "    1    3", "    1    1"}};
    for (const auto& c : cases) {
        RunDirectory dir;
        dir.copyData("GOLD1.CPa");
        RunSetup setup;
        setup.crystalCode = c.crystal;
        setup.sampleCode = c.sample;
        setup.lend = 4;
        dir.configure(setup);
        const std::string console = dir.run().console;
        const std::string message = "\n*** ERROR READING SYMMETRY CODE! DEFAULTS TO 1 ***\n\n";
        ASSERT_TRUE(contains(console, message)) << console;
        // The first and last occurrences coincide, so the message is printed exactly once even
        // though only one code is bad.
        EXPECT_EQ(console.find(message), console.rfind(message));
        EXPECT_EQ(lines(dir.workFile("GOLD1.HCC"))[2], c.hccCodes);
        EXPECT_EQ(lines(dir.workFile("GOLD1.HCU"))[2], c.hcuCodes);
        // The echo of the side that was bad reads 1: the crystal code is echoed as IGB and the
        // sample code as IGA.
        EXPECT_TRUE(contains(console, c.crystal == 0 ? "IGB :    1" : "IGA :    1"));
    }
}

TEST(KesaRun, HalfWidthOutsideItsRangeMeansNoSmoothing) {
    std::string unsmoothed;
    // 0, 400 and −5 must all echo as 0.000 and give the same HCC. The first run's file serves as
    // the reference for the other two.
    for (double b : {0.0, 400.0, -5.0}) {
        RunDirectory dir;
        dir.copyData("GOLD1.CPa");
        RunSetup setup;
        setup.halfWidth = b;
        dir.configure(setup);
        const std::string console = dir.run().console;
        EXPECT_TRUE(contains(console, "HALF WIDTH                  B :    0.000\n"));
        const std::string hcc = dir.workFile("GOLD1.HCC");
        if (unsmoothed.empty()) unsmoothed = hcc;
        EXPECT_EQ(hcc, unsmoothed) << b;
    }
}

TEST(KesaRun, DegreeZeroGivesHeadersOnlyAndHighDegreesStopAt47) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    RunSetup setup;
    setup.lend = 0;
    dir.configure(setup);
    const std::string console = dir.run().console;
    // With lend 0, both files hold only their five header lines.
    EXPECT_EQ(lines(dir.workFile("GOLD1.HCC")).size(), 5u);
    EXPECT_EQ(lines(dir.workFile("GOLD1.HCU")).size(), 5u);
    EXPECT_EQ(lines(dir.workFile("GOLD1.HCC"))[4], "    10.000     1.000     1.000    0");
    EXPECT_TRUE(contains(console, "     0        1.00000        1.00000        1.00000\n\n   ***   PROGRAM FINISHED"));

    // The same directory is reused, so this run overwrites the previous outputs. lend 60 is
    // expected to be cut to 47 in the echo, the table, the header field and the last record.
    setup.lend = 60;
    setup.crystalCode = 11;
    setup.sampleCode = 1;
    dir.configure(setup);
    const std::string high = dir.run().console;
    EXPECT_TRUE(contains(high, "MAX EXPANSION            LEND :   47\n"));
    EXPECT_TRUE(contains(high, "\n    47   "));
    const std::vector<std::string> hcc = lines(dir.workFile("GOLD1.HCC"));
    EXPECT_EQ(hcc[4].substr(30), "   47");
    EXPECT_EQ(hcc.back().substr(0, 3), " 47");
}

TEST(KesaRun, DegreesWithoutFunctionsLeaveTheirRowBare) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    RunSetup setup;
    // This runs with a trivial sample group.
    setup.crystalCode = 3;  // 222 has no functions at l = 1
    setup.sampleCode = 1;
    setup.lend = 2;
    dir.configure(setup);
    const std::string console = dir.run().console;
    // The l = 1 table row shows only its degree, and the l = 2 row follows directly.
    EXPECT_TRUE(contains(console, "1.00000\n     1\n     2        0.98360"));
    // No record may carry degree 1.
    for (const std::string& line : lines(dir.workFile("GOLD1.HCC"))) EXPECT_NE(line.substr(0, 3), "  1");
}

TEST(KesaRun, NothingSelectedGivesZeroCoefficients) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    RunSetup setup;
    // Phase 2 matches none of the three orientations in GOLD1, as the summary "0 OUT OF 3" shows.
    // The header is still written, and every coefficient is zero.
    setup.phase = 2;
    setup.lend = 6;
    dir.configure(setup);
    const std::string console = dir.run().console;
    EXPECT_TRUE(contains(console, "NUMBER SINGLE ORIENTATIONS    :      0  OUT OF      3\n"));
    const std::vector<std::string> hcc = lines(dir.workFile("GOLD1.HCC"));
    EXPECT_EQ(hcc[4], "    10.000     1.000     1.000    6");
    for (std::size_t i = 5; i < hcc.size(); ++i) EXPECT_EQ(hcc[i].substr(9), "  0.00000000E+00");
    EXPECT_EQ(lines(dir.workFile("GOLD1.HCU"))[4], "    10.000     1.000     1.000    6");
}

TEST(KesaRun, InversionSymmetryMakesTheBlockSymmetric) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    RunSetup setup;
    setup.sampleCode = 7;  // the same group on both sides
    setup.inv = 1;
    dir.configure(setup);
    dir.run();
    std::map<std::tuple<int, int, int>, std::string> values;
    // Only 25-character lines are coefficient records; the header lines have other lengths.
    for (const std::string& line : lines(dir.workFile("GOLD1.HCC")))
        if (line.size() == 25) values[{std::stoi(line.substr(0, 3)), std::stoi(line.substr(3, 3)), std::stoi(line.substr(6, 3))}] = line.substr(9);
    ASSERT_FALSE(values.empty());
    bool offDiagonal = false;
    for (const auto& [key, value] : values) {
        const auto& [l, nu, mu] = key;
        // operator[] inserts an empty string for a missing transpose, so its absence fails the
        // comparison. Inserting into a std::map does not invalidate the loop's iterators.
        EXPECT_EQ(value, (values[{l, mu, nu}])) << l << " " << nu << " " << mu;
        offDiagonal = offDiagonal || nu != mu;
    }
    // Without at least one nu ≠ mu record, the symmetry check would hold trivially.
    EXPECT_TRUE(offDiagonal);
}

TEST(KesaRun, OutputNamesComeFromTheOrientationFilesOwnName) {
    const struct {
        std::string name;       // as configured
        std::string hcc, hcu;   // where the outputs land, relative to the work directory
    } cases[] = {
        {"KESA.INP", "KESA.HCC", "KESA.HCU"},
        {"orient", ".HCC", ".HCU"},
        {"sub.d/GOLD.CPa", "sub.d/GOLD.HCC", "sub.d/GOLD.HCU"},
        {"sub.d/orient", ".HCC", ".HCU"},
    };
    for (const auto& c : cases) {
        RunDirectory dir;
        // The second argument is the name the data file is copied to.
        dir.copyData("GOLD1.CPa", c.name);
        RunSetup setup;
        setup.orientationFile = c.name;
        setup.lend = 4;
        dir.configure(setup);
        EXPECT_EQ(dir.run().exitCode, 0);
        ASSERT_TRUE(dir.hasWorkFile(c.hcc)) << c.name;
        ASSERT_TRUE(dir.hasWorkFile(c.hcu)) << c.name;
        std::string ownName = c.hcc;
        // Line two of the HCC holds the output's own path padded with spaces to 80 characters.
        ownName.resize(80, ' ');
        EXPECT_EQ(lines(dir.workFile(c.hcc))[1], ownName);
    }
}

TEST(KesaRun, AnInvalidOrientationFileNameEndsTheRunWithoutOutputs) {
    RunDirectory dir;
    RunSetup setup;
    setup.orientationFile = "MISSING.CPa";
    dir.configure(setup);
    const RunDirectory::Outcome outcome = dir.run();
    std::string name = "MISSING.CPa";
    // The message pads the configured name to 75 characters.
    name.resize(75, ' ');
    EXPECT_TRUE(contains(outcome.console, "\n     *** INVALID FILE NAME :  " + name + " ***\n\n")) << outcome.console;
    // The exit code is 0 here, but the status stays "0\n" and no output, scratch file or start
    // prompt appears.
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(dir.status(), "0\n");
    EXPECT_FALSE(dir.hasWorkFile("MISSING.HCC"));
    EXPECT_FALSE(dir.hasWorkFile("MISSING.HCU"));
    EXPECT_FALSE(dir.hasWorkFile("temp.HCC"));
    EXPECT_FALSE(contains(outcome.console, "Press Enter"));

    // a directory or a blank name cannot be read either
    std::filesystem::create_directories(dir.work() / "adir.CPa");
    for (const char* bad : {"adir.CPa", ""}) {
        setup.orientationFile = bad;
        dir.configure(setup);
        EXPECT_TRUE(contains(dir.run().console, "*** INVALID FILE NAME :  ")) << bad;
        EXPECT_EQ(dir.status(), "0\n");
    }
}

TEST(KesaRun, BrokenConfigurationsAreReportedAndLeaveStatusZero) {
    // configurationText({}) is the full default configuration; each case breaks it in one way.
    const std::string full = configurationText({});
    const struct {
        std::string text;  // empty: no file at all
        std::string report;
    } cases[] = {
        {"", "cannot open the configuration file"},
        {full.substr(0, full.find("\n 2\n")), "the file ends at line 5 where more values are expected"},
        {std::string(full).replace(full.find(" 7  3"), 5, " 7  x"), "line 4: \"x\" is not an integer"},
    };
    for (const auto& c : cases) {
        RunDirectory dir;
        dir.copyData("GOLD1.CPa");
        // For the empty case no KESA.CFG is written, so opening it fails.
        if (!c.text.empty()) writeFile(dir.fixed() / "KESA.CFG", c.text);
        const RunDirectory::Outcome outcome = dir.run();
        EXPECT_TRUE(contains(outcome.console, "*** KESA RUN-TIME ERROR: ")) << outcome.console;
        EXPECT_TRUE(contains(outcome.console, c.report)) << outcome.console;
        // These errors exit with 1 and produce no output, unlike the invalid orientation name,
        // which exits with 0.
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(dir.status(), "0\n");
        EXPECT_FALSE(dir.hasWorkFile("GOLD1.HCC"));
    }
}

TEST(KesaRun, AMissingFixedDirectoryIsReported) {
    TempDir dir;
    std::istringstream in("\n");
    std::ostringstream console;
    // The first path is the fixed directory, where the status file goes; since it does not exist,
    // the run fails writing status and returns 1.
    EXPECT_EQ(runKesa({dir.path() / "no-such-dir", dir.path()}, in, console), 1);
    EXPECT_TRUE(contains(console.str(), "cannot write the status file")) << console.str();
}

TEST(KesaRun, UnwritableOutputIsReportedAndLeavesNoScratchFiles) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    dir.configure({});
    // A directory at the output path makes creating the file fail.
    std::filesystem::create_directories(dir.work() / "GOLD1.HCU");  // a directory where the file should go
    const RunDirectory::Outcome outcome = dir.run();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(contains(outcome.console, "cannot create the file")) << outcome.console;
    EXPECT_EQ(dir.status(), "0\n");
    // Even this failed run must remove its scratch file.
    EXPECT_FALSE(dir.hasWorkFile("temp.HCC"));
}

TEST(KesaRun, AnUnreadableLineIsReportedAndTheOrientationsBeforeItAreUsed) {
    RunDirectory dir;
    dir.copyData("GOLD1.CPa");
    std::string text = readFile(dir.work() / "GOLD1.CPa");
    // Swaps a digit for the letter l so the line can no longer be read as numbers.
    text.replace(text.find("315.000"), 7, "3l5.000");
    writeFile(dir.work() / "GOLD1.CPa", text);
    dir.configure({});
    const std::string console = dir.run().console;
    // The number after # is the count of orientations already taken. The angles are as they stood
    // when reading stopped.
    EXPECT_TRUE(contains(console, "\n\n     ERROR READING ORIENTATION #    1 ==>   200.000    75.000    30.000\n"
                                  "     NUMBER SINGLE ORIENTATIONS    :      1  OUT OF      1\n"))
        << console;
    // Reading stops at the bad line but the run still finishes, so the status is 1.
    EXPECT_EQ(dir.status(), "1\n");
}

}  // namespace
}  // namespace kesa
