// QIMB as the workbench runs it: the listing's fourth line holds the result's mode and the fifth
// its values, which the workbench reads back; the ideal orientations go there and back through
// the listing; the named output file; bad input.
#include "KesaTestSupport.h"
#include "QimbRun.h"
#include "QimbTestSupport.h"

#include <gtest/gtest.h>

#include "ProgramRun.h"

#include <sstream>

namespace qimb::testing {
namespace {

namespace fs = std::filesystem;
using programs::formatted;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;

class QimbRunTest : public ::testing::Test {
protected:
    int run(const std::string& modeAndValues, const std::string& output = "QIMB.LST") {
        writeFile(work.file("QIMB.CFG"), "0 200\n\"Default Output File" + std::string(56, ' ') + "\"\n" + output + "\n"
                                             + modeAndValues + "\n");
        std::ostringstream console;
        return runQimb(work.path(), console);
    }
    std::string listing() const { return readFile(work.file("QIMB.LST")); }
    std::vector<std::string> lines() const { return kesa::testing::lines(listing()); }
    std::string status() const { return readFile(work.file("STATUS.TEX")); }

    TempDir work;
};

std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
}

TEST_F(QimbRunTest, IdealOrientationsGoThereAndBackThroughTheListing) {
    for (const IdealOrientation& o : kIdealOrientations) {
        SCOPED_TRACE(o.name);
        const RoeAngles roe = roeOfBunge(o.phi1, o.Phi, o.phi2);
        ASSERT_EQ(run(formatted("1\n%g %g %g", roe.alpha, roe.beta, roe.gamma)), 0) << listing();
        EXPECT_EQ(status(), "1\n");
        ASSERT_GE(lines().size(), 5u);
        EXPECT_EQ(lines()[3], "2");
        const std::vector<double> indices = numbers(lines()[4]);
        ASSERT_EQ(indices.size(), 6u);
        const Indices plane{int(indices[0]), int(indices[1]), int(indices[2])};
        const Indices direction{int(indices[3]), int(indices[4]), int(indices[5])};
        EXPECT_EQ(family(plane), o.family);
        EXPECT_EQ(family(direction), o.directions);

        ASSERT_EQ(run(formatted("2\n%d %d %d %d %d %d", plane[0], plane[1], plane[2], direction[0], direction[1],
                                direction[2])),
                  0)
            << listing();
        EXPECT_EQ(lines()[3], "1");
        const std::vector<double> angles = numbers(lines()[4]);
        ASSERT_EQ(angles.size(), 3u);
        // Roe/Matthies back to Bunge: phi1 = alpha + 90, phi2 = gamma - 90
        EXPECT_LT(angleDifference(angles[1], o.Phi), 0.5);
        if (o.Phi != 0.0) {
            EXPECT_LT(angleDifference(angles[0] + 90.0, o.phi1), 0.5) << angles[0];
            EXPECT_LT(angleDifference(angles[2] - 90.0, o.phi2), 0.5) << angles[2];
        } else {
            EXPECT_LT(angleDifference(angles[0] + angles[2], o.phi1 + o.phi2), 0.5);
        }
    }
}

TEST_F(QimbRunTest, AnOutputFileThatCannotBeWrittenFailsTheRun) {
    EXPECT_NE(run("2\n1 1 0 0 0 1", (work.path() / "missing" / "GOSS.IND").string()), 0);
    EXPECT_EQ(status(), "0\n");
    EXPECT_NE(listing().find("cannot write the output file"), std::string::npos) << listing();
}

TEST_F(QimbRunTest, TheNamedFileHoldsTheResult) {
    ASSERT_EQ(run("2\n1 1 0 0 0 1", "GOSS.IND"), 0) << listing();
    const std::string copy = readFile(work.file("GOSS.IND"));
    EXPECT_EQ(listing().rfind(copy, 0), 0u);
    EXPECT_EQ(kesa::testing::lines(copy)[4], "0.00 90.00 135.00");
    EXPECT_NE(listing().find("Written: "), std::string::npos);
    ASSERT_EQ(run("2\n1 1 0 0 0 1", "QIMB.LST"), 0);
    EXPECT_EQ(listing().find("Written: "), std::string::npos);
}

TEST_F(QimbRunTest, BadInputEndsWithStatusZeroAndTheReasonListed) {
    const struct {
        const char* cfg;  // mode and values; "-": no file
        const char* reason;
    } cases[] = {
        {"-", "cannot read the configuration file"},
        {"", "the file ends at line"},
        {"3\n1 2 3", "the mode is 3"},
        {"1\nnan 0 0", "\"nan\" is not a number"},
        {"1\n10 400 0", "the Euler angle 400 lies outside"},
        {"1\n10 20", "the file ends at line"},
        {"2\n1 1 0 1 1 0", "are not perpendicular: h u + k v + l w = 2"},
        {"2\n0 0 0 1 0 0", "h, k and l are all 0"},
        {"2\n0 0 1 0 0 0", "u, v and w are all 0"},
        {"2\n1 1 0 0 0 1.5", "the index 1.5 is no whole number"},
        {"2\n1 1 0 0 0 100000", "the index 100000 is no whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfg);
        std::ostringstream console;
        if (std::string(c.cfg) == "-") {
            fs::remove(work.file("QIMB.CFG"));
            EXPECT_NE(runQimb(work.path(), console), 0);
        } else {
            EXPECT_NE(run(c.cfg), 0);
        }
        EXPECT_EQ(status(), "0\n");
        EXPECT_NE(listing().find("*** QIMB ERROR: "), std::string::npos) << listing();
        EXPECT_NE(listing().find(c.reason), std::string::npos) << listing();
    }
}

}  // namespace
}  // namespace qimb::testing
