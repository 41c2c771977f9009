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
