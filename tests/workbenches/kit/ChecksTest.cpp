// Checks of the record's values as data, with the policies of Save and of ReadCFG.
#include "kit/Checks.h"

#include "core/ShellState.h"
#include "support/FakeUi.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using R = DatasetRecord;

// The table is checked in order. The second entry uses its own fails test, where a T Index of 0
// passes but any other value below 1 fails. The third shares TextTIndex. Messages ending in "= "
// get the value appended.
const kit::Checks kChecks = {
    {&R::BellCurveWidth, Allowed::between(2, 30), u"Bell Curve Width is out of Range = "_s, u"TextWidth"_s},
    {.field = &R::TIndex,
     .message = u"T Index is out of Range = "_s,
     .control = u"TextTIndex"_s,
     .fails = [](const R& r) { return r.TIndex != 0 && r.TIndex < 1; }},
    {&R::SmoothParameter1, Allowed::between(1, 3), u"Factor is out of Range"_s, u"TextTIndex"_s},
};

// In this record all three checks pass.
DatasetRecord passing() {
    DatasetRecord record;
    record.BellCurveWidth = 7.5f, record.TIndex = 0, record.SmoothParameter1 = 2;
    return record;
}

TEST(Checks, FirstFailureInOrderWithItsValueAfterTheEqualsSign) {
    DatasetRecord record = passing();
    EXPECT_EQ(kit::firstFailure(kChecks, record), nullptr);
    const struct {
        float width, tIndex, factor;
        QString message;
    } cases[] = {
        {1, 0.5f, 0, u"Bell Curve Width is out of Range =  1"_s},
        {7.5f, 0.5f, 0, u"T Index is out of Range =  0.5"_s},
        {7.5f, 1, 0, u"Factor is out of Range"_s},
        {7.5f, -2, 2, u"T Index is out of Range = -2"_s},
    };
    for (const auto& c : cases) {
        record.BellCurveWidth = c.width, record.TIndex = c.tIndex, record.SmoothParameter1 = c.factor;
        const kit::Check* failed = kit::firstFailure(kChecks, record);
        ASSERT_NE(failed, nullptr) << c.message.toStdString();
        EXPECT_EQ(kit::checkMessage(*failed, record), c.message);
    }
}

TEST(Checks, SaveFailureBeepsReportsAtItsBoxAndStopsTheRun) {
    FakeUi fake;
    QWidget form;
    auto* width = new QLineEdit(&form);
    width->setObjectName(u"TextWidth"_s);
    DatasetRecord record = passing();
    // ErrorFlag is shared shell state, so it is reset before anything is checked.
    shell().ErrorFlag = 0;
    EXPECT_TRUE(kit::passesSaveChecks(&form, record, kChecks));
    EXPECT_TRUE(fake.boxes.isEmpty());

    // The default policy beeps, shows a MiscMessage box, sets ErrorFlag to -1 and returns false.
    // TitledBox uses the given title and a Warning icon instead.
    record.BellCurveWidth = 40;
    EXPECT_FALSE(kit::passesSaveChecks(&form, record, kChecks));
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(fake.beeps, 1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, u"MiscMessage"_s);
    EXPECT_EQ(fake.boxes[0].text, u"Bell Curve Width is out of Range =  40"_s);

    fake.boxes.clear();
    EXPECT_FALSE(kit::passesSaveChecks(&form, record, kChecks, kit::SavePolicy::TitledBox, u"KESARunCFG"_s));
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, u"KESARunCFG"_s);
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
}

// Read warnings keep the value and never set ErrorFlag. They stop at the first failing check whose
// stops is true.
TEST(Checks, ReadWarningsKeepTheValuesAndStopOnlyWhereTheCheckSays) {
    FakeUi fake;
    DatasetRecord record = passing();
    record.BellCurveWidth = 50, record.TIndex = 0.5f;
    shell().ErrorFlag = 0;
    EXPECT_FALSE(kit::warnReadChecks(record, kChecks, u"VATIReadCFG"_s));
    ASSERT_EQ(fake.boxes.size(), 1);  // only the first
    EXPECT_EQ(fake.boxes[0].title, u"VATIReadCFG"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.BellCurveWidth, 50.0f);

    fake.boxes.clear();
    kit::Checks goOn = kChecks;
    // With stops cleared on the width check, the T Index warning follows. That gives two boxes,
    // and three beeps counting the one from the first call.
    goOn[0].stops = false;
    EXPECT_FALSE(kit::warnReadChecks(record, goOn, u"VATIReadCFG"_s));
    EXPECT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.beeps, 3);
}

}  // namespace
}  // namespace quindol::testing
