#include "PoleFigureFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace programs {
namespace {

PoleFigureBlock block(int h, int k, int l) {
    PoleFigureBlock b;
    b.title = "Title of " + std::to_string(h) + std::to_string(k) + std::to_string(l);
    b.info = "information";
    b.notes = {"one", "two", "three"};
    b.h = h;
    b.k = k;
    b.l = l;
    for (int i = 0; i < kGridRings * kGridAzimuths; ++i) b.values.push_back(i % 7 == 0 ? -12 : i % 10000);
    return b;
}

std::string formatted4(int value) {
    std::string text = std::to_string(value);
    return std::string(4 - text.size(), ' ') + text;
}

PoleFigureRead read(const std::string& text) {
    std::istringstream in(text);
    return readPoleFigureFile(in);
}

TEST(PoleFigureFile, WrittenBlocksReadBackWithTheirValuesCutToFourColumns) {
    const std::string text = poleFigureFileText({block(1, 1, 1), block(2, 0, -1)});
    const PoleFigureRead r = read(text);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.figures.size(), 2u);
    EXPECT_EQ(r.figures[1].h, 2);
    EXPECT_EQ(r.figures[1].l, -1);
    EXPECT_EQ(r.figures[0].azimuths, 72);
    EXPECT_EQ(r.figures[0].value(0, 0), -12);
    EXPECT_EQ(r.figures[0].value(0, 1), 1);
    EXPECT_EQ(r.figures[0].value(18, 71), std::min(18 * 72 + 71, 9999));
    // the title line is 80 characters with a blank in column 80
    EXPECT_EQ(text.substr(0, text.find('\n')).size(), 80u);
    EXPECT_EQ(text[79], ' ');
}

TEST(PoleFigureFile, QuadrantFilesTakeTwoLinesARing) {
    // azimuths 0 to 90 by 5: 19 values a ring, 18 on the first line and 1 on the second
    std::string text = "Quadrant\ninfo\n\n\n\n  1 1 1 90 90 90 7 3\n   1  0  0  0.0 90.0  5.0  0.0 90.0  5.0\n";
    for (int ring = 0; ring < 19; ++ring) {
        text += ' ';
        for (int a = 0; a < 18; ++a) text += "  " + std::to_string(10 + a);
        text += "\n   " + std::to_string(ring + 10) + "\n";
    }
    text += "\n";
    const PoleFigureRead r = read(text + text);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.figures.size(), 2u);
    EXPECT_EQ(r.figures[0].azimuths, 19);
    EXPECT_EQ(r.figures[0].phiMax, 90.0);
    EXPECT_EQ(r.figures[1].value(0, 17), 27);
    EXPECT_EQ(r.figures[1].value(18, 18), 28);
}

// A block of `rings` rings of 19 azimuths (0 to 90) whose header gives the polar range to `last`.
std::string sectionBlock(int rings, const std::string& polarFields) {
    std::string text = "phi2 = 5  Sections\nODF section\n\n\n\n  1.000 1.000 1.000  90.00  90.00  90.00    7    3\n"
                       "   0  0  0" + polarFields + "  0.0 90.0  5.0\n";
    for (int ring = 0; ring < rings; ++ring) {
        text += ' ';
        for (int a = 0; a < 18; ++a) text += formatted4(ring);
        text += "\n " + formatted4(ring) + "\n";
    }
    return text + "\n";
}

TEST(PoleFigureFile, TheRingsReachThePolarMaximumBeyondNinety) {
    struct Case {
        const char* polar;  // columns 11 to 25
        int ringsWritten;
        int ringsRead;
    };
    for (const Case& c : {Case{"  0.0180.0  5.0", 37, 37}, Case{"  0.0135.0  5.0", 28, 28},
                          Case{"  0.0 90.0  5.0", 19, 19}, Case{"  0.0 80.0  5.0", 19, 19},  // a measured range
                          Case{"               ", 19, 19}}) {
        const PoleFigureRead r = read(sectionBlock(c.ringsWritten, c.polar) + sectionBlock(c.ringsWritten, c.polar));
        ASSERT_EQ(r.error, "") << c.polar;
        ASSERT_EQ(r.figures.size(), 2u) << c.polar;
        EXPECT_EQ(r.figures[1].rings, c.ringsRead) << c.polar;
        EXPECT_EQ(r.figures[1].values.size(), std::size_t(c.ringsRead) * 19) << c.polar;
        EXPECT_EQ(r.figures[1].value(c.ringsRead - 1, 18), c.ringsRead - 1) << c.polar;
        EXPECT_EQ(r.figures[0].info, "ODF section");
        EXPECT_EQ(r.figures[0].crystalCode, 7);
        EXPECT_EQ(r.figures[0].sampleCode, 3);
    }
    for (const char* polar : {"  0.0190.0  5.0", "  0.0180.0 10.0", "  0.0132.0  5.0"})
        EXPECT_NE(read(sectionBlock(37, polar)).error.find("the polar range and step (columns 11 to 25) are not usable"),
                  std::string::npos)
            << polar;
}

TEST(PoleFigureFile, UnusableHeadersAndShortFilesAreNamed) {
    const std::string good = poleFigureFileText({block(1, 1, 1)});
    std::string badStep = good;
    const std::size_t header = good.find("\n   1  1  1") + 1;
    badStep.replace(header + 35, 5, "  0.0");
    EXPECT_NE(read(badStep).error.find("are not usable"), std::string::npos) << read(badStep).error;
    std::string oneAzimuth = good;
    oneAzimuth.replace(header + 30, 10, "  2.0  5.0");
    EXPECT_NE(read(oneAzimuth).error.find("give 1 values a ring"), std::string::npos) << read(oneAzimuth).error;
    EXPECT_NE(read(good.substr(0, good.find('\n', 400) + 1)).error.find("the file ends inside ring"), std::string::npos);
    EXPECT_NE(read(good.substr(0, 100)).error.find("the file ends inside the block's header"), std::string::npos);
    std::string notANumber = good;
    notANumber.replace(header + 42, 4, "  ab");
    EXPECT_NE(read(notANumber).error.find("\"  ab\" is not a number"), std::string::npos) << read(notANumber).error;
    EXPECT_EQ(read("").figures.size(), 0u);
    EXPECT_EQ(read("").error, "");
}

}  // namespace
}  // namespace programs
