// The GORM calculator through its form: Bragg's law both ways with the anode lines of its
// table, the limits of each way, and the menu entry that opens it.
#include "acquire_convert_display/gorm/BraggAngle.h"
#include "acquire_convert_display/gorm/FormGORM.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

class GormCalculator : public WorkbenchTest {
protected:
    // Loads the calculator, then returns the first top-level FormGORM that is not unloaded, so a
    // form closed in an earlier step is passed over.
    FormGORM& open() {
        GORMLoad();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<FormGORM*>(window); form && !form->isUnloaded()) return *form;
        // ADD_FAILURE records the failure and carries on, but there is no form to return a
        // reference to, so the process is ended instead of returning.
        ADD_FAILURE() << "the calculator is not shown";
        std::abort();
    }
    // Chooses the way and the line, enters x and calculates; the result box's text.
    static QString calculate(FormGORM& form, const QString& way, const QString& line, const QString& x) {
        // The steps run in a fixed order: choose the way, choose the line, type the value, then
        // press Command1. The result is read from TextOutput whatever the form did, so a refused
        // value gives back the box's earlier text.
        form.control<QRadioButton>(way)->click();
        form.control<QRadioButton>(line)->click();
        form.control<QLineEdit>(u"TextInput"_s)->setText(x);
        form.control<QPushButton>(u"Command1"_s)->click();
        return form.control<QLineEdit>(u"TextOutput"_s)->text();
    }
};

TEST_F(GormCalculator, MenuEntryOpensItWithCuKaAndTwoThetaFromDSelected) {
    // The call returns the menu entry's caption, which is checked here. The form that the entry
    // shows is checked on the next line.
    EXPECT_EQ(triggerMenuEntry(u"MenuAcquire"_s, u"MenuAcquireGORM"_s, u"GORM"_s), u"&GORM (d-spacing to theta)"_s);
    ASSERT_EQ(display.shown, QStringList{u"FormGORM"_s});
    FormGORM& form = open();  // a second one, as the menu would open it again
    EXPECT_EQ(form.windowTitle(), u"2 THETA - D"_s);
    EXPECT_TRUE(form.control<QRadioButton>(u"Option4"_s)->isChecked());
    EXPECT_TRUE(form.control<QRadioButton>(u"Option1"_s)->isChecked());
    EXPECT_EQ(form.control<QLineEdit>(u"Text8"_s)->text(), u"1.5418"_s);
    EXPECT_TRUE(form.control<QLineEdit>(u"TextOutput"_s)->text().isEmpty());
    // Command2 closes the form and leaves it unloaded.
    form.control<QPushButton>(u"Command2"_s)->click();
    EXPECT_TRUE(form.isUnloaded());
}

TEST_F(GormCalculator, BraggsLawBothWaysForEachLine) {
    FormGORM& form = open();
    // A tolerance of 0 means the text must parse to exactly the expected value. First row: CuKa
    // 1.5418 with d = 2 gives sin theta = 1.5418 / 4 = 0.38545, so theta is about 22.67 and 2Theta
    // is 45.34.
    const struct {
        QString way, line, x;
        double expected;
        double tolerance;
    } cases[] = {
        {u"Option1"_s, u"Option4"_s, u"2.0"_s, 45.34, 0.005},    // CuKa, d = 2 A
        {u"Option2"_s, u"Option4"_s, u"45.343"_s, 2.0, 0.0005},  // and back
        {u"Option1"_s, u"Option4"_s, u"0.7709"_s, 180, 0},      // d = lambda / 2 exactly
        {u"Option1"_s, u"Option3"_s, u"2.0"_s, 20.4687, 0.001},  // MoKa
        {u"Option1"_s, u"Option7"_s, u"2.0"_s, 69.8809, 0.001},  // CrKa
        {u"Option2"_s, u"Option5"_s, u"180"_s, 0.8951, 0.0001},  // back-reflection: lambda / 2
        {u"Option2"_s, u"Option4"_s, u"0"_s, 0, 0},
    };
    // Every row sets both radio buttons on the same form, so no row depends on the choice left by
    // the row before it.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.way + u' ' + c.line + u' ' + c.x).toStdString());
        const QString result = calculate(form, c.way, c.line, c.x);
        EXPECT_NEAR(result.toDouble(), c.expected, c.tolerance) << result.toStdString();
    }
    // No row may raise a message box, including the 0 input and the exact limit of 180.
    EXPECT_TRUE(fake.boxes.isEmpty());
    // The limit case must print exactly "180", with no decimals after it.
    EXPECT_EQ(calculate(form, u"Option1"_s, u"Option4"_s, u"0.7709"_s), u"180"_s);
}

TEST_F(GormCalculator, ValuesOutsideTheLawAreRefusedWithTheValue) {
    FormGORM& form = open();
    const struct {
        QString way, x, message;
    } cases[] = {
        {u"Option1"_s, u"0.77"_s, u"d is out of Range = 0.77"_s},
        {u"Option1"_s, u"-1"_s, u"d is out of Range = -1"_s},
        {u"Option2"_s, u"180.5"_s, u"2Theta is out of Range = 180.5"_s},
        {u"Option2"_s, u"."_s, u"Type mismatch"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x.toStdString());
        // Clears the previous row's boxes, because each row expects exactly one box and one beep.
        forgetBoxes();
        // Seeds the result box so the test can see that a refusal leaves the earlier result
        // untouched.
        form.control<QLineEdit>(u"TextOutput"_s)->setText(u"kept"_s);
        EXPECT_EQ(calculate(form, c.way, u"Option4"_s, c.x), u"kept"_s);
        ASSERT_EQ(boxTitles(), QStringList{u"GORM"_s});
        EXPECT_EQ(fake.boxes[0].text, c.message);
        EXPECT_EQ(fake.beeps, 1);
    }
}

TEST_F(GormCalculator, EnterClearsTheWavelengthForTheUsersOwn) {
    FormGORM& form = open();
    // Option8 sets Text8 to 0 so the user can type a wavelength of their own.
    form.control<QRadioButton>(u"Option8"_s)->click();
    EXPECT_EQ(form.control<QLineEdit>(u"Text8"_s)->text(), u"0"_s);
    form.control<QLineEdit>(u"Text8"_s)->setText(u"1.0"_s);
    form.control<QLineEdit>(u"TextInput"_s)->setText(u"1.0"_s);
    form.control<QPushButton>(u"Command1"_s)->click();
    // With lambda 1.0 and d 1.0, sin theta = 1 / (2 × 1) = 0.5, so theta is 30 and 2Theta is 60.
    EXPECT_EQ(form.control<QLineEdit>(u"TextOutput"_s)->text(), u"60"_s);  // 2 arcsin(1/2)
    // Choosing a table line afterwards replaces the user's wavelength with that line's 1.9373.
    form.control<QRadioButton>(u"Option6"_s)->click();
    EXPECT_EQ(form.control<QLineEdit>(u"Text8"_s)->text(), u"1.9373"_s);
}

}  // namespace
}  // namespace quindol::testing
