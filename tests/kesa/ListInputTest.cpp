// Free-form reading of numbers, one read per record.
#include "ListInput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kesa {
namespace {

struct ThreeReals {
    // Each value starts at −1 so that a value the read left alone is visible.
    double a = -1, b = -1, c = -1;
};

TEST(KesaListInput, SeparatorsNullsSlashesAndContinuation) {
    const struct {
        const char* text;
        double a, b, c;
        long lastLine;  // the line the read ended on
    } cases[] = {
        {"1 2 3\n", 1, 2, 3, 1},
        {"1,2,3\n", 1, 2, 3, 1},
        {"  1 ,  2 , 3  9 9\n", 1, 2, 3, 1},  // values beyond the read are ignored
        {"1\t2\r\n3\n", 1, 2, 3, 2},          // too few on a line: the read goes on; DOS line ends
        {"\n\n1 2 3\n", 1, 2, 3, 3},          // empty lines give no values
        {"1,,3\n", 1, -1, 3, 1},              // null value: left unchanged
        {",2,3\n", -1, 2, 3, 1},
        {"1 /\n5 5 5\n", 1, -1, -1, 1},       // a slash ends the read
        {"1.5D2 -2.E-1 +.5\n", 150, -0.2, 0.5, 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        LineReader lines(in);
        ThreeReals v;
        // Targets are filled in order, and the outcome converts to true when all of them got a
        // value or the read ended early on a slash.
        const ReadOutcome outcome = readList(lines, {&v.a, &v.b, &v.c});
        EXPECT_TRUE(outcome) << c.text;
        EXPECT_EQ(v.a, c.a) << c.text;
        EXPECT_EQ(v.b, c.b) << c.text;
        EXPECT_EQ(v.c, c.c) << c.text;
        EXPECT_EQ(lines.lineNumber(), c.lastLine) << c.text;
    }
}

TEST(KesaListInput, FailuresKeepWhatWasReadBefore) {
    const struct {
        const char* text;
        ReadStatus status;
        double a;
        const char* token;
    } cases[] = {
        {"1 2\n", ReadStatus::EndOfFile, 1, ""},
        {"", ReadStatus::EndOfFile, -1, ""},
        {"7 x 3\n", ReadStatus::BadValue, 7, "x"},
        {"7 2 nan\n", ReadStatus::BadValue, 7, "nan"},
        {"7 2 1e999\n", ReadStatus::BadValue, 7, "1e999"},
        {"7 2 0x10\n", ReadStatus::BadValue, 7, "0x10"},
        {"7 2 3*4\n", ReadStatus::BadValue, 7, "3*4"},
        {"7 2 1.0.0\n", ReadStatus::BadValue, 7, "1.0.0"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        LineReader lines(in);
        ThreeReals v;
        const ReadOutcome outcome = readList(lines, {&v.a, &v.b, &v.c});
        EXPECT_EQ(outcome.status, c.status) << c.text;
        EXPECT_EQ(v.a, c.a) << c.text;
        EXPECT_EQ(outcome.token, c.token) << c.text;
    }
}

TEST(KesaListInput, IntegersMustBeWholeNumbersThatFit) {
    // An integer may carry a sign but no decimal point or exponent, and must fit 32 bits:
    // 2147483648 fails while −2147483648 fits.
    const std::pair<const char*, bool> cases[] = {{"42", true},    {"-7", true},        {"+3", true},
                                                  {"4.", false},   {"1e2", false},      {"2147483648", false},
                                                  {"-", false},    {"-2147483648", true}};
    for (const auto& [text, fits] : cases) EXPECT_EQ(parseInteger(text).has_value(), fits) << text;
}

TEST(KesaListInput, PeekedLineIsReadNext) {
    std::istringstream in("# one\n# two\nthree\n");
    LineReader lines(in);
    ASSERT_NE(lines.peek(), nullptr);
    EXPECT_EQ(*lines.peek(), "# one");
    // peek does not consume the line or advance the line number.
    EXPECT_EQ(lines.lineNumber(), 0);
    EXPECT_EQ(lines.next(), "# one");
    EXPECT_EQ(lines.next(), "# two");
    EXPECT_EQ(*lines.peek(), "three");
    EXPECT_EQ(lines.next(), "three");
    // At the end of the input, peek gives a null pointer and next gives an empty result.
    EXPECT_EQ(lines.peek(), nullptr);
    EXPECT_FALSE(lines.next());
}

}  // namespace
}  // namespace kesa
