/*
 * Checks three things: how field text becomes a float, the allowed sets that field checks test
 * values against, and the text difference of two line edits. fieldValue reads a leading number,
 * ignores whatever follows it and gives zero when there is no number. Allowed builds closed
 * intervals, strict and one-sided bounds, fixed lists, and sets that round the value before
 * testing it.
 */
#include "forms/Allowed.h"
#include "forms/FieldValue.h"
#include "forms/MiscDifference.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol {
namespace {

// " 12abc" gives 12 because the leading space is skipped and the trailing letters are ignored,
// "1,5" gives 1 because the comma ends the number, and a lone "-" gives 0.
TEST(FieldValue, EmptyOrNonNumericTextIsZeroAndTrailingTextIsIgnored) {
    const struct {
        QString text;
        float value;
    } cases[] = {
        {u""_s, 0}, {u"abc"_s, 0}, {u"-"_s, 0}, {u" 12abc"_s, 12}, {u"1,5"_s, 1}, {u"-2.5"_s, -2.5f}, {u"1e5"_s, 1e5f},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldValue(c.text), c.value) << c.text.toStdString();
    // Overflowing text must not land inside a finite interval, whatever value the conversion
    // yields.
    EXPECT_FALSE(Allowed::between(0, 1e30f).contains(fieldValue(u"1e999"_s)));
}

TEST(Allowed, IntervalsIncludeTheirEndsAndGreaterThanExcludesIt) {
    const Allowed angle = Allowed::between(0, 180);
    EXPECT_TRUE(angle.contains(0));
    EXPECT_TRUE(angle.contains(180));
    EXPECT_FALSE(angle.contains(180.01f));
    EXPECT_FALSE(angle.contains(-0.01f));

    EXPECT_FALSE(Allowed::greaterThan(0).contains(0));
    EXPECT_TRUE(Allowed::greaterThan(0).contains(1e-6f));
    EXPECT_TRUE(Allowed::atLeast(1).contains(1));
    EXPECT_FALSE(Allowed::atLeast(1).contains(0.99f));
    EXPECT_TRUE(Allowed::atMost(14).contains(14));
    EXPECT_FALSE(Allowed::atMost(14).contains(15));
    EXPECT_TRUE(Allowed::anything().contains(-1e30f));
    EXPECT_FALSE(Allowed::anything().checks());
}

TEST(Allowed, SinglePrecisionBoundsMatchWhatTheFieldHolds) {
    // "0.1" typed into a field is the single-precision 0.1, which must be inside 0.1 to 1.
    EXPECT_TRUE(Allowed::between(0.1f, 1).contains(fieldValue(u"0.1"_s)));
    // The bounds are single-precision floats, so a typed 0.01 matches the 0.01f end exactly and
    // counts as inside.
    EXPECT_TRUE(Allowed::between(0.01f, 1).contains(fieldValue(u"0.01"_s)));
    EXPECT_FALSE(Allowed::between(0.1f, 1).contains(fieldValue(u"0.0999"_s)));
}

TEST(Allowed, ListsAndRoundedSets) {
    const Allowed flag = Allowed::oneOf({0, 1});
    EXPECT_TRUE(flag.contains(0));
    EXPECT_TRUE(flag.contains(1));
    EXPECT_FALSE(flag.contains(0.5f));
    EXPECT_FALSE(flag.contains(2));

    // Rounded lengths: 0.4 rounds to 0 and 0.5 to the even 0, 0.6 to 1.
    const Allowed length = Allowed::greaterThan(0).rounded();
    EXPECT_FALSE(length.contains(0.4f));
    EXPECT_FALSE(length.contains(0.5f));
    EXPECT_TRUE(length.contains(0.6f));
    EXPECT_TRUE(length.contains(1.5f));
    // 180.4 rounds to 180, which is inside; 180.6 rounds to 181, which is outside.
    EXPECT_TRUE(Allowed::between(0, 180).rounded().contains(180.4f));
    EXPECT_FALSE(Allowed::between(0, 180).rounded().contains(180.6f));
}

TEST(MiscDifference, SecondMinusFirstAsText) {
    QLineEdit first, second;
    const struct {
        QString from, to, difference;
    } cases[] = {
        {u"10"_s, u"250"_s, u"240"_s},
        {u"250"_s, u"10"_s, u"-240"_s},
        {u""_s, u"17"_s, u"17"_s},
        {u"x"_s, u"2.5"_s, u"2.5"_s},
        {u" 3"_s, u"3"_s, u"0"_s},
    };
    for (const auto& c : cases) {
        first.setText(c.from);
        second.setText(c.to);
        // Empty or non-numeric text counts as 0, and whole results print without a fraction, so 3
        // minus 3 gives "0" and 250 minus 10 gives "240".
        EXPECT_EQ(MiscDifference(&first, &second), c.difference) << c.from.toStdString();
    }
}

}  // namespace
}  // namespace quindol
