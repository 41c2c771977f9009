// Pole-figure blocks kept line by line: what the figure programs write reads back to its values
// and writes back to its bytes, in both layouts; quadrant figures; the range fields; bad blocks.
#include "PoleFigureBlockText.h"
#include "WedrTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace wedr::testing {
namespace {

using texture::PoleFigureTextBlock;

TEST(PoleFigureBlockText, FiguresReadBackToTheirValuesAndWriteBackToTheirBytes) {
    for (const std::string& text : {demoFigures(), randomFigures(5, 1), randomFigures(42, 2)}) {
        const texture::PoleFigureTextRead read = texture::readPoleFigureBlocks(text);
        ASSERT_EQ(read.error, "");
        std::istringstream in(text);
        const programs::PoleFigureRead plotters = programs::readPoleFigureFile(in);
        ASSERT_EQ(read.blocks.size(), plotters.figures.size());
        for (std::size_t b = 0; b < read.blocks.size(); ++b) {
            EXPECT_EQ(read.blocks[b].values, plotters.figures[b].values);
            EXPECT_EQ(texture::rangeFields(read.blocks[b].rangeLine).h, plotters.figures[b].h);
        }
        EXPECT_EQ(texture::poleFigureBlocksText(read.blocks), text);
    }
}

TEST(PoleFigureBlockText, TheOlderLayoutHoldsAQuadrantALine) {
    const std::string text = demoFigures();
    const texture::PoleFigureTextRead read = texture::readPoleFigureBlocks(text);
    const std::string old = texture::poleFigureBlocksText(read.blocks, texture::kQuadrantValuesPerLine);
    const std::vector<std::string> lines = kesa::testing::lines(old);
    // 72 azimuths: 19, 19, 19 and 15 values after one blank
    EXPECT_EQ(lines[7].size(), 1u + 19 * 4);
    EXPECT_EQ(lines[10].size(), 1u + 15 * 4);
    EXPECT_EQ(lines.size(), kesa::testing::lines(text).size());
    const texture::PoleFigureTextRead back = texture::readPoleFigureBlocks(old);
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.blocks.size(), read.blocks.size());
    for (std::size_t b = 0; b < back.blocks.size(); ++b) EXPECT_EQ(back.blocks[b].values, read.blocks[b].values);
    EXPECT_EQ(texture::poleFigureBlocksText(back.blocks), text);
}

// A quadrant of 19 azimuths takes two lines a ring in the new layout and one in the old.
TEST(PoleFigureBlockText, QuadrantFiguresTakeTwoLinesARingOrOne) {
    PoleFigureTextBlock block;
    block.titleLine = "quadrant";
    block.headLines = {"info", "", "", "", "  1.000 1.000 1.000  90.00  90.00  90.00    7    3"};
    block.rangeLine = "   1  0  0  0.0 90.0  5.0  0.0 90.0  5.0";
    block.azimuths = 19;
    for (int i = 0; i < 19 * 19; ++i) block.values.push_back(i);
    for (int perLine : {texture::kValuesPerLine, texture::kQuadrantValuesPerLine}) {
        const std::string text = texture::poleFigureBlocksText({block}, perLine);
        EXPECT_EQ(kesa::testing::lines(text).size(), 8u + 19u * (perLine == 18 ? 2 : 1));
        const texture::PoleFigureTextRead read = texture::readPoleFigureBlocks(text);
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.blocks[0].values, block.values);
    }
}

TEST(PoleFigureBlockText, RangeFieldsKeepTheirDecimals) {
    EXPECT_EQ(texture::rangeFieldText(0.0), "  0.0");
    EXPECT_EQ(texture::rangeFieldText(355.0), "355.0");
    EXPECT_EQ(texture::rangeFieldText(2.5), "  2.5");
    EXPECT_EQ(texture::rangeFieldText(2.25), " 2.25");
    EXPECT_EQ(texture::rangeFieldText(0.125), "0.125");
    EXPECT_EQ(texture::rangeFieldText(92.5), " 92.5");
    const texture::RangeFields f = texture::rangeFields("  -1  2 10  0.0 75.0  5.0  0.0355.0  5.0");
    EXPECT_EQ(f.h, -1);
    EXPECT_EQ(f.k, 2);
    EXPECT_EQ(f.l, 10);
    EXPECT_EQ(f.polarMax, 75.0);
    EXPECT_EQ(f.azimuthMax, 355.0);
    EXPECT_EQ(*texture::azimuthCount(f), 72);
}

TEST(PoleFigureBlockText, BadBlocksAreRefusedNamingTheLine) {
    const std::string good = demoFigures();
    std::string hexagonal = good;
    hexagonal[79] = '$';
    std::string badField = good;
    badField.replace(good.find("\n   42") + 1, 5, "  x42");
    std::string longRing = good;
    longRing.insert(good.find('\n', good.find("\n   42") + 1), "  17");
    std::string trailing = good;
    trailing.replace(good.find("\n   42") + 1, 5, " 42x ");
    std::string unended = good;  // the empty line between the first two blocks left out
    unended.erase(good.find("\n\n"), 1);
    std::string noAzimuths = good;
    noAzimuths.replace(good.find("355.0"), 5, "  0.0");
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"hexagonal", hexagonal, "pole figure 1, line 1: the block is in the hexagonal grid layout"},
        {"ends in the header", good.substr(0, 200), "the file ends inside the block's header"},
        {"ends in a ring", good.substr(0, 2000), "the file ends inside ring"},
        {"a field", badField, "line 8: \" x42\" is not a number"},
        {"letters after a number", trailing, "line 8: \"42x \" is not a number"},
        {"a block without its empty line", unended, "the line after ring 19 is not the empty line that ends the block"},
        {"a ring too long", longRing, "ring 1 holds 73 values, 72 expected"},
        {"no azimuths", noAzimuths, "give no usable number of values a ring"},
    };
    for (const auto& c : cases) {
        const texture::PoleFigureTextRead read = texture::readPoleFigureBlocks(c.text);
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
}

}  // namespace
}  // namespace wedr::testing
