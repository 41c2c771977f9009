/*
 * Tests ListReader's free-format reading value by value. Blanks, tabs, commas and line ends
 * separate numbers; text ends at a comma or line end; quotes keep both. Table-driven cases list
 * inputs with the values they must yield, and bad inputs with their exact error message, after
 * which the reader stays failed. The remaining tests cover value reads mixed with line reads,
 * skipping and taking characters, line endings, the line-length limit, missing files and reading
 * from disk.
 */
#include "core/listio/ListReader.h"

#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <ostream>
#include <variant>

namespace quindol {
namespace {

// What a step of a table case reads and what it must get.
using Expected = std::variant<std::int16_t, std::int32_t, float, double, QString>;

// Each expected value's variant type also picks the read overload used for it.
struct ValueCase {
    const char* name;
    QByteArray input;
    std::vector<Expected> values;  // read in order, each must succeed
};

class ListReaderValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ListReaderValues, ReadsEachValueInOrder) {
    const ValueCase& c = GetParam();
    ListReader reader = ListReader::fromBytes(c.input);
    for (std::size_t n = 0; n < c.values.size(); ++n) {
        SCOPED_TRACE(n);
        std::visit(
            [&](const auto& want) {
                // decay_t removes const and the reference, so got is a writable, zero-initialised
                // value of the expected type.
                std::decay_t<decltype(want)> got{};
                ASSERT_TRUE(reader.read(got)) << reader.error().toStdString();
                EXPECT_EQ(got, want);
            },
            c.values[n]);
    }
}

using S = QString;
using i16 = std::int16_t;

// An empty field between commas reads as 0 or "", but a line end right after a comma is not an
// empty field. An empty line is an empty text, yet it is skipped when a number is wanted. Integers
// round halves to even (-2.5 gives -2), and D is accepted as the exponent letter (2D2 is 200).
INSTANTIATE_TEST_SUITE_P(
    FreeFormat, ListReaderValues,
    ::testing::Values(
        ValueCase{"CommasBlanksAndLineEndsSeparate", "1,2  3\n4\r\n\n   5", {i16(1), i16(2), i16(3), i16(4), i16(5)}},
        ValueCase{"TextEndsAtCommaOrLineEndNotAtBlank", "  Rolled copper sheet , next\nC:/DATA/A B.XPa\n",
                  {S("Rolled copper sheet"), S("next"), S("C:/DATA/A B.XPa")}},
        ValueCase{"QuotedTextKeepsCommasAndBlanks", "\"  a, b  \" , c", {S("  a, b  "), S("c")}},
        ValueCase{"QuotedTitleThenPathOnNextLine", "\"Demo   \"\n/w/DEMO1.XPa\n7 1\n",
                  {S("Demo   "), S("/w/DEMO1.XPa"), std::int32_t(7), std::int32_t(1)}},
        ValueCase{"EmptyValueBetweenCommas", "1,,3,  ,x", {i16(1), i16(0), i16(3), S(""), S("x")}},
        ValueCase{"IntegersRoundHalvesToEven", "2.5 3.5 -2.5 1.49", {i16(2), i16(4), i16(-2), i16(1)}},
        ValueCase{"NumberForms", "+1.5 -.25 1.5E-3 2D2 7.", {1.5, -0.25, 0.0015, 200.0, 7.0}},
        ValueCase{"SingleReals", "0.1 90 -1e-3", {0.1f, 90.0f, -0.001f}},
        ValueCase{"LineEndAfterCommaIsNoEmptyValue", "1,\n2", {i16(1), i16(2)}},
        ValueCase{"EmptyLineIsAnEmptyTextButNoNumber", "title\n\n  \n/path\n\n7",
                  {S("title"), S(""), S(""), S("/path"), i16(7)}},
        ValueCase{"TabsAreBlanks", "1\t2\tword\t\n", {i16(1), i16(2), S("word")}},
        ValueCase{"Int32Range", "500000 -2147483648", {std::int32_t(500000), std::int32_t(-2147483647 - 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    QByteArray input;
    const char* error;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ListReaderFailures : public ::testing::TestWithParam<FailureCase> {};

// A failed read sets the error. Later reads of any kind fail as well, including ones the remaining
// input would satisfy.
TEST_P(ListReaderFailures, FailsClearlyAndStaysFailed) {
    ListReader reader = ListReader::fromBytes(GetParam().input);
    std::int16_t value = 0;
    EXPECT_FALSE(reader.read(value));
    EXPECT_EQ(reader.error(), QString::fromLatin1(GetParam().error));
    EXPECT_FALSE(reader.ok());
    // Sticky: nothing further is read, even what would be readable.
    QString line;
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_FALSE(reader.read(value));
}

// Input holding only blanks and line ends counts as end of file. A quoted number is text, 32768 is
// one past the int16 maximum, and 1e999 is beyond even a double.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ListReaderFailures,
    ::testing::Values(FailureCase{"EmptyFile", "", "Input past end of file"},
                      FailureCase{"OnlyBlanksAndLineEnds", "  \n\r\n  ", "Input past end of file"},
                      FailureCase{"Word", "abc\n1", "Type mismatch"},
                      FailureCase{"TrailingLetters", "12abc 1", "Type mismatch"},
                      FailureCase{"TwoPoints", "1.2.3", "Type mismatch"},
                      FailureCase{"QuotedNumber", "\"12\"", "Type mismatch"},
                      FailureCase{"LoneSign", "- 1", "Type mismatch"},
                      FailureCase{"TooLargeForInt16", "32768", "Overflow"},
                      FailureCase{"TooLargeForDouble", "1e999", "Overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

// 1e39 exceeds the float maximum of about 3.4e38, so it overflows even though a double could hold
// it.
TEST(ListReader, FloatOutOfRangeOverflows) {
    ListReader reader = ListReader::fromBytes("1e39");
    float value = 0;
    EXPECT_FALSE(reader.read(value));
    EXPECT_EQ(reader.error(), QStringLiteral("Overflow"));
}

// After value reads, readLine returns what is left of the current line, or the next line when the
// last value ended the line.
TEST(ListReader, LineReadAfterValuesReadsRestOfLineOrNextLine) {
    ListReader reader = ListReader::fromBytes("1 2\nline two\n3 4 rest of three\nfour\n");
    std::int16_t a = 0, b = 0;
    QString line;
    ASSERT_TRUE(reader.line(a, b));
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, QStringLiteral("line two"));  // the value 2 ended its line
    ASSERT_TRUE(reader.line(a, b));
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, QStringLiteral("rest of three"));
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, QStringLiteral("four"));
    EXPECT_TRUE(reader.atEnd());
    // Past the end, readLine fails with the same message as a value read.
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(reader.error(), QStringLiteral("Input past end of file"));
}

// skipRestOfLine drops only the words left after the values on the current line. It does not
// consume the next line when the values already ended theirs.
TEST(ListReader, SkipRestOfLinePassesOnlyWhatTheValuesLeft) {
    ListReader reader = ListReader::fromBytes("1 1 1 extra words\n2 2\nthird\n");
    std::int16_t h = 0, k = 0, l = 0;
    QString line;
    ASSERT_TRUE(reader.line(h, k, l));
    ASSERT_TRUE(reader.skipRestOfLine());
    ASSERT_TRUE(reader.line(h, k));
    ASSERT_TRUE(reader.skipRestOfLine());  // 2 2 ended its line: nothing to skip
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, QStringLiteral("third"));
    EXPECT_EQ(h, 2);
}

// takeChars never crosses a line end. The empty first line yields "" and is consumed; the next
// call yields two blanks, leaving "4.5 7"; and "X", shorter than 2, is yielded whole.
TEST(ListReader, TakeCharsStaysOnItsLineAndTakesAnEmptyLineWhole) {
    ListReader reader = ListReader::fromBytes("\n  4.5 7\nX\nnext\n");
    QString taken;
    ASSERT_TRUE(reader.takeChars(2, taken));
    EXPECT_TRUE(taken.isEmpty());  // the first line was empty
    ASSERT_TRUE(reader.takeChars(2, taken));
    EXPECT_EQ(taken, QStringLiteral("  "));
    float a = 0;
    std::int16_t b = 0;
    ASSERT_TRUE(reader.line(a, b));
    EXPECT_EQ(a, 4.5f);
    EXPECT_EQ(b, 7);
    ASSERT_TRUE(reader.takeChars(2, taken));
    EXPECT_EQ(taken, QStringLiteral("X"));
    ASSERT_TRUE(reader.skipRestOfLine());
    QString line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, QStringLiteral("next"));
}

TEST(ListReader, DosAndUnixLineEndsAndLastLineWithoutEnd) {
    // A lone CR also ends a line, so "b\rc" gives two lines; the last line is read even without a
    // line end.
    ListReader reader = ListReader::fromBytes("a\r\n\r\nb\rc\nlast");
    QStringList lines;
    QString line;
    while (!reader.atEnd() && reader.readLine(line)) lines << line;
    EXPECT_EQ(lines, (QStringList{"a", "", "b", "c", "last"}));
    EXPECT_TRUE(reader.ok());
}

TEST(ListReader, OverlongLineFailsInsteadOfGrowingWithoutBound) {
    // A line longer than MaxLineLength fails with "Line too long" instead of being buffered, both
    // for readLine and for value reads.
    QByteArray huge(ListReader::MaxLineLength + 10, 'x');
    ListReader reader = ListReader::fromBytes(huge + "\nnext\n");
    QString line;
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(reader.error(), QStringLiteral("Line too long"));

    ListReader values = ListReader::fromBytes(huge);
    EXPECT_FALSE(values.read(line));
}

// A missing file fails at construction with "File not found" and counts as at end. A directory
// path and a default-constructed reader fail on every read.
TEST(ListReader, MissingFileAndDirectoryFail) {
    testing::TempWorkDir dir;
    ListReader missing(dir.file(QStringLiteral("none.CFG")));
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), QStringLiteral("File not found"));
    QString line;
    EXPECT_FALSE(missing.readLine(line));
    EXPECT_TRUE(missing.atEnd());

    ListReader directory(dir.path());
    std::int16_t value = 0;
    EXPECT_FALSE(directory.read(value));

    ListReader closed;
    EXPECT_FALSE(closed.read(value));
    EXPECT_FALSE(closed.skipRestOfLine());
}

TEST(ListReader, ReadsAFileFromDisk) {
    testing::TempWorkDir dir;
    dir.write(QStringLiteral("SETUP.TXT"), "150\n");
    ListReader reader(dir.file(QStringLiteral("SETUP.TXT")));
    float factor = 0;
    ASSERT_TRUE(reader.read(factor));
    EXPECT_EQ(factor, 150.0f);
    // The newline after the only value leaves nothing further, so the reader is at end.
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace quindol
