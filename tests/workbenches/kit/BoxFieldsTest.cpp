// Record numbers shown in and read back from the text boxes of a form, from one table.
#include "kit/Params.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// A bare form with one QLineEdit for each table entry, named by the entry's control, so that
// showParams and readParams find each box by object name.
struct BoxForm {
    QWidget form;
    kit::Params fields = {{u"TextR"_s, {}, &DatasetRecord::R},
                          {u"TextITZ"_s, {}, &DatasetRecord::ITZ},
                          {u"TextCount"_s, {}, &DatasetRecord::NumOrientations}};
    BoxForm() {
        // Each box is parented to the form, which owns and deletes it.
        for (const kit::Param& field : fields) (new QLineEdit(&form))->setObjectName(field.control);
    }
    QLineEdit* box(const QString& name) { return form.findChild<QLineEdit*>(name); }
};

// Showing writes each member to its box. Reading parses the leading number, rounds halves to even
// for whole-number members, reads empty text as zero and returns an empty string when it succeeds.
TEST(BoxFields, ShowsTheFieldsAndReadsThemBack) {
    BoxForm f;
    DatasetRecord record;
    record.R = 0.3f, record.ITZ = -20, record.NumOrientations = 400000;
    kit::showParams(&f.form, record, f.fields);
    EXPECT_EQ(f.box(u"TextR"_s)->text(), u"0.3"_s);
    EXPECT_EQ(f.box(u"TextITZ"_s)->text(), u"-20"_s);
    EXPECT_EQ(f.box(u"TextCount"_s)->text(), u"400000"_s);

    f.box(u"TextR"_s)->setText(u"2.5x"_s);   // the number at the start counts
    f.box(u"TextITZ"_s)->setText(u"12.5"_s);  // halves go to the even neighbour
    f.box(u"TextCount"_s)->setText(QString());
    EXPECT_EQ(kit::readParams(&f.form, record, f.fields), QString());
    EXPECT_EQ(record.R, 2.5f);
    EXPECT_EQ(record.ITZ, 12);
    EXPECT_EQ(record.NumOrientations, 0);
}

// ITZ 40000 does not fit its field, so readParams returns "Overflow". R keeps 1 even though its 7
// fits and comes earlier, which shows that nothing is stored unless every field fits.
TEST(BoxFields, AValueThatDoesNotFitStoresNothing) {
    BoxForm f;
    DatasetRecord record;
    record.R = 1, record.ITZ = 5;
    f.box(u"TextR"_s)->setText(u"7"_s);
    f.box(u"TextITZ"_s)->setText(u"40000"_s);
    EXPECT_EQ(kit::readParams(&f.form, record, f.fields), u"Overflow"_s);
    EXPECT_EQ(record.R, 1.0f);
    EXPECT_EQ(record.ITZ, 5);

    // A control that the form lacks makes reading fail with a non-empty message.
    EXPECT_FALSE(kit::readParams(&f.form, record, {{u"TextMissing"_s, {}, &DatasetRecord::R}}).isEmpty());
}

// The lattice table lists the three lengths, then the three angles.
TEST(BoxFields, LatticeTableCoversTheSixBoxes) {
    QStringList boxes;
    for (const kit::Param& field : kit::latticeParams()) boxes << field.control;
    EXPECT_EQ(boxes, (QStringList{u"TextA"_s, u"TextB"_s, u"TextC"_s, u"TextAlpha"_s, u"TextBeta"_s, u"TextGamma"_s}));
}

}  // namespace
}  // namespace quindol::testing
