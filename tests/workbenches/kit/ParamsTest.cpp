// Parameters declared once and bound to the controls of a form: text boxes, check boxes,
// option groups and combo boxes; their defaults, leave checks and enable rules.
#include "kit/Params.h"

#include "kit/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using R = DatasetRecord;

// One parameter of each kind, in a frame built from the table.
const kit::Params kParams = {
    {u"TextTitle"_s, u"Title"_s, &R::Title},
    {u"TextR"_s, u"Exponent"_s, &R::R, 2, KeyFilter::Real, Allowed::between(0.1f, 10), u"Enter a value"_s, u"2"_s},
    {u"TextITZ"_s, u"Steps"_s, &R::ITZ, 20, KeyFilter::Integer},
    {u"CheckSmooth"_s, u"Smooth"_s, &R::SmoothOption, 1},
    {u"OptionFormat"_s, u"First|Second|Third"_s, &R::FileType, 1},
    {u"ComboEuler"_s, u"Convention"_s, &R::EulerConvention, {}, KeyFilter::None, Allowed::anything(), {}, {}, {},
     {2, 4, 6}},
};

// A bare widget holding the frame built from kParams, with lookups of its controls by the names
// the table gives them.
struct ParamForm {
    QWidget form;
    ParamForm() {
        kit::paramFrame(&form, u"Frame1"_s, u"Parameters"_s, kParams);
        // Three items, one for each value in EulerConvention's list {2, 4, 6}, so each value has
        // an index to show and to read back.
        combo()->addItems({u"a"_s, u"b"_s, u"c"_s});
    }
    QLineEdit* box(const QString& name) { return form.findChild<QLineEdit*>(name); }
    QCheckBox* check() { return form.findChild<QCheckBox*>(u"CheckSmooth"_s); }
    // Option buttons form a control array: each is found under kit::arrayName of the group's name
    // and its index from 0.
    QRadioButton* option(int n) { return form.findChild<QRadioButton*>(kit::arrayName(u"OptionFormat"_s, n)); }
    QComboBox* combo() { return form.findChild<QComboBox*>(u"ComboEuler"_s); }
};

// The caption of an option parameter splits at '|' into one button per part, so option 2 carries
// "Third".
TEST(Params, FrameHoldsEveryKindOfControlByItsName) {
    ParamForm f;
    ASSERT_NE(f.form.findChild<QGroupBox*>(u"Frame1"_s), nullptr);
    for (const QString& name : {u"TextTitle"_s, u"TextR"_s, u"TextITZ"_s}) EXPECT_NE(f.box(name), nullptr) << name.toStdString();
    ASSERT_NE(f.check(), nullptr);
    EXPECT_EQ(f.check()->text(), u"Smooth"_s);
    ASSERT_NE(f.option(2), nullptr);
    EXPECT_EQ(f.option(2)->text(), u"Third"_s);
    EXPECT_NE(f.combo(), nullptr);
}

// Values map to controls by kind: FileType 3 checks option 2 and checking option 0 reads back as
// 1; EulerConvention 4 is position 1 in {2, 4, 6} and index 2 reads back as 6; SmoothOption 1
// checks the box.
TEST(Params, ShowsTheRecordAndReadsTheFormBack) {
    ParamForm f;
    DatasetRecord record;
    record.Title = u"Rolled copper"_s;
    record.R = 0.3f, record.ITZ = -20, record.SmoothOption = 1, record.FileType = 3, record.EulerConvention = 4;
    kit::showParams(&f.form, record, kParams);
    EXPECT_EQ(f.box(u"TextTitle"_s)->text(), record.Title.text());
    EXPECT_EQ(f.box(u"TextTitle"_s)->cursorPosition(), 0);  // the padded title shows its start
    EXPECT_EQ(f.box(u"TextR"_s)->text(), u"0.3"_s);
    EXPECT_EQ(f.box(u"TextITZ"_s)->text(), u"-20"_s);
    EXPECT_TRUE(f.check()->isChecked());
    EXPECT_TRUE(f.option(2)->isChecked());
    EXPECT_EQ(f.combo()->currentIndex(), 1);

    f.box(u"TextTitle"_s)->setText(u"Annealed"_s);
    f.box(u"TextR"_s)->setText(u"2.5x"_s);   // the number at the start counts
    f.box(u"TextITZ"_s)->setText(u"12.5"_s);  // halves go to the even neighbour
    f.check()->setChecked(false);
    f.option(0)->setChecked(true);
    f.combo()->setCurrentIndex(2);
    // An empty string from readParams means every control was read and stored.
    EXPECT_EQ(kit::readParams(&f.form, record, kParams), QString());
    EXPECT_EQ(record.Title, u"Annealed"_s);
    EXPECT_EQ(record.R, 2.5f);
    EXPECT_EQ(record.ITZ, 12);
    EXPECT_EQ(record.SmoothOption, 0);
    EXPECT_EQ(record.FileType, 1);
    EXPECT_EQ(record.EulerConvention, 6);
}

// TextR's 7 lies within 0.1 to 10 and comes first in the table, yet R keeps 1 because 40000 does
// not fit ITZ: one failing box leaves every field unstored.
TEST(Params, AValueThatDoesNotFitOrAMissingControlStoresNothing) {
    ParamForm f;
    DatasetRecord record;
    record.R = 1, record.ITZ = 5;
    f.box(u"TextR"_s)->setText(u"7"_s);
    f.box(u"TextITZ"_s)->setText(u"40000"_s);
    EXPECT_EQ(kit::readParams(&f.form, record, kParams), u"Overflow"_s);
    EXPECT_EQ(record.R, 1.0f);
    // A table entry whose control is not on the form fails with the control's name.
    EXPECT_EQ(kit::readParams(&f.form, record, {{u"TextMissing"_s, {}, &R::R}}), u"Control not found: TextMissing"_s);
}

// Entries whose default slot is empty, as Title and EulerConvention here, leave their fields
// alone; TextR's default 2 stores 2.0.
TEST(Params, DefaultsSetOnlyTheFieldsThatHaveOne) {
    DatasetRecord record;
    record.Title = u"kept"_s;
    record.EulerConvention = 3;
    kit::setParamDefaults(record, kParams);
    EXPECT_EQ(record.R, 2.0f);
    EXPECT_EQ(record.ITZ, 20);
    EXPECT_EQ(record.SmoothOption, 1);
    EXPECT_EQ(record.FileType, 1);
    EXPECT_EQ(record.EulerConvention, 3);
    EXPECT_EQ(record.Title, u"kept"_s);
}

// Only TextR (real filter and range) and TextITZ (integer filter) produce checks, in table order;
// TextTitle has neither. The reset text of TextR's check is the last string of its entry, "2".
TEST(Params, ChecksCoverTheTextBoxesWithAFilterOrARange) {
    QStringList boxes;
    for (const FieldCheck& check : kit::paramChecks(kParams)) boxes << check.box;
    EXPECT_EQ(boxes, (QStringList{u"TextR"_s, u"TextITZ"_s}));
    EXPECT_EQ(kit::paramChecks(kParams).first().reset, u"2"_s);
}

// The rule ties TextR and TextITZ to CheckSmooth's checked state; wiring applies it at once, and
// it follows both showParams setting the box and a user's click. TextTitle, outside the rule,
// stays enabled.
TEST(Params, EnableRuleFollowsItsCheckBoxAlsoWhenTheRecordSetsIt) {
    ParamForm f;
    kit::wireEnableRules(&f.form, {{u"CheckSmooth"_s, {u"TextR"_s, u"TextITZ"_s}}});
    EXPECT_FALSE(f.box(u"TextR"_s)->isEnabled());  // unchecked at first
    DatasetRecord record;
    record.SmoothOption = 1;
    kit::showParams(&f.form, record, kParams);
    EXPECT_TRUE(f.box(u"TextR"_s)->isEnabled());
    EXPECT_TRUE(f.box(u"TextITZ"_s)->isEnabled());
    f.check()->click();
    EXPECT_FALSE(f.box(u"TextITZ"_s)->isEnabled());
    EXPECT_TRUE(f.box(u"TextTitle"_s)->isEnabled());
}

}  // namespace
}  // namespace quindol::testing
