// Selection, conversion and weighting of the orientations of all five file layouts.
#include "KesaTestSupport.h"
#include "OrientationReader.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace kesa {
namespace {

using testing::degrees;

// Seven header lines that precede the orientations; formats 2 and 3 add their own lines or drop
// these.
const char* const kHeader =
    "Title\n"
    "second line\n"
    "    7    1\n"
    "   1.000   1.000   1.000  90.000  90.000  90.000\n"
    "   0.000   5.000   0.000    1\n"
    "columns\n"
    "Roe\n";

// Lines "i 2i 3i weight" for i = 1 ... count: each line's first angle tells which it was.
std::string numberedLines(int count, double weight = 1.0) {
    // Line i holds the angles i, 2i and 3i, so a selected orientation's first angle tells which
    // line it came from.
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + " " + std::to_string(2 * i) + " " + std::to_string(3 * i) + " " + std::to_string(weight) + "\n";
    return text;
}

OrientationReadResult read(const std::string& body, OrientationSelection selection, bool withHeader = true) {
    // Format 3 files are read without kHeader.
    std::istringstream in((withHeader ? std::string(kHeader) : std::string()) + body);
    return readOrientationFile(in, selection);
}

OrientationSelection roe(int use, int skip) {
    OrientationSelection s;
    s.conversionCode = 3;  // Roe/Matthies: the first angle is kept as it is
    s.numberToUse = use;
    s.numberToSkip = skip;
    return s;
}

std::vector<int> firstAngles(const OrientationReadResult& r) {
    std::vector<int> result;
    // Rounds alpha back to whole degrees, undoing the storage in radians.
    for (const Orientation& o : r.orientations) result.push_back(static_cast<int>(std::lround(degrees(o.alpha))));
    return result;
}

TEST(KesaOrientationReader, SkipAndUseCountLines) {
    const struct {
        int use, skip;
        std::vector<int> selected;
        long counter;
    } cases[] = {
        {10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
        {10, 5, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15},
        {0, 0, {1}, 1},   // the stop test comes after the selection
        {0, 7, {8}, 8},
        {200, 95, {96, 97, 98, 99, 100}, 100},  // the end of the file comes first
    };
    for (const auto& c : cases) {
        const OrientationReadResult r = read(numberedLines(100), roe(c.use, c.skip));
        EXPECT_EQ(firstAngles(r), c.selected) << c.use << " " << c.skip;
        EXPECT_EQ(r.linesRead, c.counter) << c.use << " " << c.skip;
    }
}

TEST(KesaOrientationReader, MinimumWeightsAndPhase) {
    // The weights are 0.5, 2, 0 and −1. A minimum of 1 keeps only the line with weight 2. A
    // minimum of 0 keeps weights equal to it and rejects −1, yet all four lines are read.
    const std::string body = "10 20 30 0.5\n11 20 30 2\n12 20 30 0\n13 20 30 -1\n";
    OrientationSelection s = roe(100, 0);
    s.minimumWeights = {1.0, 0.0, 0.0};
    EXPECT_EQ(firstAngles(read(body, s)), (std::vector<int>{11}));
    s.minimumWeights = {0.0, 0.0, 0.0};
    const OrientationReadResult all = read(body, s);
    EXPECT_EQ(firstAngles(all), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(all.linesRead, 4);
    // the phase stays 1 in every format but 2
    s.phase = 2;
    EXPECT_TRUE(read(body, s).orientations.empty());
}

TEST(KesaOrientationReader, WeightsAreNormalised) {
    OrientationSelection s = roe(100, 0);
    // Weights are divided by their sum: 1/4 and 3/4. weightSum keeps the raw total 4.
    const OrientationReadResult r = read("10 20 30 1\n11 20 30 3\n", s);
    ASSERT_EQ(r.orientations.size(), 2u);
    EXPECT_DOUBLE_EQ(r.orientations[0].weight, 0.25);
    EXPECT_DOUBLE_EQ(r.orientations[1].weight, 0.75);
    EXPECT_DOUBLE_EQ(r.weightSum, 4.0);
    // weights that add up to nothing are left as they are instead of becoming infinite
    s.minimumWeights = {-5, 0, 0};
    const OrientationReadResult zero = read("10 20 30 1\n11 20 30 -1\n", s);
    ASSERT_EQ(zero.orientations.size(), 2u);
    EXPECT_EQ(zero.orientations[0].weight, 1.0);
    EXPECT_EQ(zero.orientations[1].weight, -1.0);
}

TEST(KesaOrientationReader, AnglesAreConvertedAndStoredInRadians) {
    OrientationSelection s = roe(100, 0);
    s.conversionCode = 1;  // Bunge
    // Bunge (0, 0, 0) is stored as alpha 270° and gamma 90°.
    const OrientationReadResult r = read("0 0 0 1\n", s);
    ASSERT_EQ(r.orientations.size(), 1u);
    EXPECT_NEAR(degrees(r.orientations[0].alpha), 270.0, 1e-12);
    EXPECT_NEAR(degrees(r.orientations[0].beta), 0.0, 1e-12);
    EXPECT_NEAR(degrees(r.orientations[0].gamma), 90.0, 1e-12);
}

TEST(KesaOrientationReader, Format2HasFourMoreHeaderLinesPhasesAndReciprocalWeights) {
    // In format 2, column 4 is the phase, columns 5 to 7 are the angles, column 8 gives weight 2
    // as its reciprocal, and column 10 is weight 3.
    const std::string body =
        "h1\nh2\nh3\nh4\n"
        "1 0.5 0.5 1 10 20 30 4 0 0.9 7\n"
        "2 0.5 0.5 2 11 20 30 4 0 0.9 7\n"
        "3 0.5 0.5 1 12 20 30 0 0 0.9 7\n"
        "4 0.5 0.5 1 13 20 30 0.5 0 0.2 7\n";
    OrientationSelection s = roe(100, 0);
    s.fileFormat = 2;
    s.minimumWeights = {0.0, 0.2, 0.5};
    // line 2: other phase; line 3: weight 2 of 0 stays 0; line 4: weight 3 too small
    EXPECT_EQ(firstAngles(read(body, s)), (std::vector<int>{10}));
    s.minimumWeights = {0.0, 0.0, 0.0};
    EXPECT_EQ(firstAngles(read(body, s)), (std::vector<int>{10, 12, 13}));
    // weight 2 is 1 / 4 = 0.25 on line 1 and 1 / 0.5 = 2 on line 4
    s.minimumWeights = {0.0, 0.26, 0.0};
    EXPECT_EQ(firstAngles(read(body, s)), (std::vector<int>{13}));
    s.minimumWeights = {0.0, 0.0, 0.0};
    s.phase = 2;
    EXPECT_EQ(firstAngles(read(body, s)), (std::vector<int>{11}));

    // trigonal and hexagonal crystals: gamma turned back by 30 degrees, not reduced
    s.phase = 1;
    s.crystalSymmetryCode = 11;
    // Input gamma is 30°, so codes 11 and 9 bring it to 0 while code 7 keeps 30.
    EXPECT_NEAR(degrees(read(body, s).orientations[0].gamma), 0.0, 1e-12);
    s.crystalSymmetryCode = 9;
    EXPECT_NEAR(degrees(read(body, s).orientations[2].gamma), 0.0, 1e-12);
    s.crystalSymmetryCode = 7;
    EXPECT_NEAR(degrees(read(body, s).orientations[0].gamma), 30.0, 1e-12);
}

TEST(KesaOrientationReader, Format3StartsAfterTheCommentLinesAndReadsRadians) {
    const std::string body =
        "# header 1\n# header 2\n# header 3\n"
        "0.5 1.0 1.5 0 0 0.7 40\n"
        "12.566 1.0 1.5 0 0 0.7 40\n"  // unindexed: 720 degrees
        "0.25 1.0 1.5 0 0 0.1 40\n";
    OrientationSelection s = roe(100, 0);
    s.fileFormat = 3;
    // Only the first data line passes: its sixth field, 0.7, meets 0.5, while the third line's 0.1
    // does not, and the unindexed line is never selected.
    s.minimumWeights = {0.0, 30.0, 0.5};
    const OrientationReadResult r = read(body, s, false);
    ASSERT_EQ(r.orientations.size(), 1u);
    // Format 3 angles are stored as read, with no degree conversion.
    EXPECT_NEAR(r.orientations[0].alpha, 0.5, 1e-12);
    EXPECT_NEAR(r.orientations[0].gamma, 1.5, 1e-12);
    EXPECT_EQ(r.linesRead, 3);
    // the unindexed line is counted but never selected, and no stop test is made for it
    s.minimumWeights = {0.0, 0.0, 0.0};
    s.numberToUse = 2;
    const OrientationReadResult limited = read(body, s, false);
    EXPECT_EQ(limited.orientations.size(), 2u);
    EXPECT_EQ(limited.linesRead, 3);
}

TEST(KesaOrientationReader, Formats4And5KeepWeightOneAtOne) {
    OrientationSelection s = roe(100, 0);
    s.fileFormat = 4;
    // In format 4 the file's weight column is used only against the second minimum, so 0.4 is
    // rejected. Both kept lines get weight 1 and normalise to 0.5 each.
    s.minimumWeights = {0.0, 0.5, 0.0};
    const OrientationReadResult four = read("10 20 30 0.4\n11 20 30 0.6\n12 20 30 3\n", s);
    EXPECT_EQ(firstAngles(four), (std::vector<int>{11, 12}));
    EXPECT_DOUBLE_EQ(four.orientations[0].weight, 0.5);
    s.fileFormat = 5;
    s.minimumWeights = {0.0, 0.0, 0.0};
    // Format 5 lines hold three angles only; each weighs 1, and three lines normalise to 1/3.
    const OrientationReadResult five = read("10 20 30\n11 20 30\n12 20 30\n", s);
    ASSERT_EQ(five.orientations.size(), 3u);
    for (const Orientation& o : five.orientations) EXPECT_DOUBLE_EQ(o.weight, 1.0 / 3.0);
}

TEST(KesaOrientationReader, ALineThatCannotBeReadEndsReadingWithTheAnglesAsTheyStood) {
    const OrientationReadResult r = read("10 20 30 1\n11 20 30 1\n12.5 21 bad 1\n13 20 30 1\n", roe(100, 0));
    EXPECT_EQ(r.orientations.size(), 2u);
    // The line that failed is not counted in linesRead.
    EXPECT_EQ(r.linesRead, 2);
    ASSERT_TRUE(r.failedAngles);
    // The failed angles are 12.5 and 21 from the bad line, and 30 left over from the line before
    // it.
    EXPECT_EQ(readErrorLine(r.orientations.size(), *r.failedAngles),
              "     ERROR READING ORIENTATION #    2 ==>    12.500    21.000    30.000");
    EXPECT_EQ(summaryLine(2, 2), "     NUMBER SINGLE ORIENTATIONS    :      2  OUT OF      2");
}

TEST(KesaOrientationReader, ShortOrEmptyFilesHoldNoOrientations) {
    // Both the empty file and a file of three lines end before the header is complete.
    for (const char* text : {"", "Title\nonly three\nlines\n"}) {
        std::istringstream in(text);
        const OrientationReadResult r = readOrientationFile(in, roe(100, 0));
        EXPECT_TRUE(r.orientations.empty());
        EXPECT_EQ(r.linesRead, 0);
        EXPECT_EQ(r.weightSum, 0.0);
    }
}

TEST(KesaOrientationReader, AtMost50000OrientationsAreKept) {
    std::string body;
    // Reserves 12 bytes per line; each line is 11 characters.
    body.reserve(50010 * 12);
    for (int i = 0; i < 50010; ++i) body += "10 20 30 1\n";
    const OrientationReadResult r = read(body, roe(60000, 0));
    EXPECT_EQ(r.orientations.size(), 50000u);
    EXPECT_EQ(r.linesRead, 50000);
}

}  // namespace
}  // namespace kesa
