/*
 * Drives the checks that run when a line edit on the test form is left. A value outside a box's
 * allowed set shows a QUINDOL box with a beep, resets the box to its default and keeps the focus
 * there, while an allowed value lets the focus move on. Losing the focus to a popup or to another
 * window does not count as leaving. Warn-only checks keep the value, and only the failing kind
 * sets ErrorFlag. The install table and select-on-focus are checked as well.
 */
#include "TestForm.h"

#include "forms/FieldChecks.h"
#include "forms/SelectOnFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using LeavingAField = FormTest;

// Types `text` into the box and leaves it with Tab.
void enterAndLeave(QLineEdit* box, const QString& text) {
    // Focuses the box by Tab, clears it by selecting all and deleting, types with real key events,
    // then tabs out so the check runs as it would for a user.
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

TEST_F(LeavingAField, EmptyLengthResetsToOneWithTheMessageAndKeepsTheFocus) {
    QLineEdit* b = form.box("TextB");
    QString textWhenShown;
    // The callback runs while the message is up and records the field text at that moment.
    fake.onBox = [&](const FakeUi::Box&) { textWhenShown = b->text(); };

    enterAndLeave(b, QString());

    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes.first().title, u"QUINDOL"_s);
    EXPECT_EQ(fake.boxes.first().text, u"Enter a value greater than zero"_s);
    EXPECT_EQ(fake.boxes.first().buttons, MsgButtons::Ok);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(textWhenShown.isEmpty());  // reset after the message
    // An empty length reads as 0, which is outside greater-than-zero, so the box resets to 1 after
    // the message and keeps the focus.
    EXPECT_EQ(b->text(), u"1"_s);
    EXPECT_EQ(QApplication::focusWidget(), b);
}

TEST_F(LeavingAField, EachCheckedFieldResetsOnlyOutsideItsSet) {
    const struct {
        const char* box;
        QString typed;
        QString message;  // empty: allowed
        QString after;
    } cases[] = {
        {"TextA", u"0"_s, u"Enter a value greater than zero"_s, u"1"_s},
        {"TextC", u"-2"_s, u"Enter a value greater than zero"_s, u"1"_s},
        {"TextA", u"0.001"_s, QString(), u"0.001"_s},
        {"TextAlpha", u"180"_s, QString(), u"180"_s},
        {"TextBeta", u"180.5"_s, u"Enter a value between 0 and 180"_s, u"90"_s},
        {"TextGamma", u"-1"_s, u"Enter a value between 0 and 180"_s, u"90"_s},
        {"TextITZ", u"0"_s, u"Enter a value between 1 and 50"_s, u"20"_s},
        {"TextITZ", u"50"_s, QString(), u"50"_s},
        {"TextR", u"0.1"_s, QString(), u"0.1"_s},
        {"TextR", u"10.01"_s, u"Enter a value between 0.1 and 10.0"_s, u"2"_s},
        {"TextR", u"-"_s, u"Enter a value between 0.1 and 10.0"_s, u"2"_s},
    };
    // Every box starts valid, so moving through them reports only the box under test.
    const char* names[] = {"TextA", "TextB", "TextC", "TextAlpha", "TextBeta", "TextGamma", "TextITZ", "TextR"};
    const QString valid[] = {u"1"_s, u"1"_s, u"1"_s, u"90"_s, u"90"_s, u"90"_s, u"20"_s, u"2"_s};
    // Every box is preset to a valid value, so tabbing from one box into the next reports only the
    // box under test.
    for (int i = 0; i < 8; ++i) form.box(names[i])->setText(valid[i]);
    for (const auto& c : cases) {
        // Boxes from earlier cases are cleared so each case counts only its own message.
        fake.boxes.clear();
        QLineEdit* box = form.box(c.box);
        enterAndLeave(box, c.typed);
        // For example, "-" in TextR reads as 0, which is outside 0.1 to 10, so the box resets to 2
        // and shows the TextR message.
        EXPECT_EQ(box->text(), c.after) << c.box << " " << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty()) << c.box;
            EXPECT_NE(QApplication::focusWidget(), box);
        } else {
            ASSERT_EQ(fake.boxes.size(), 1) << c.box;
            EXPECT_EQ(fake.boxes.first().text, c.message);
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
    }
}

TEST_F(LeavingAField, AMessageBoxOrPopupTakingTheFocusIsNotLeaving) {
    QLineEdit* b = form.box("TextB");
    b->setFocus(Qt::TabFocusReason);
    b->setText(QString());
    // A focus-out for a popup and one for another window run no check, so the empty text is
    // neither reported nor reset.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(b, &popup);
    QFocusEvent otherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(b, &otherWindow);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_TRUE(b->text().isEmpty());
}

TEST_F(LeavingAField, WarningOnlyChecksKeepTheValue) {
    QLineEdit box;
    const FieldCheck warn{u"Textfon"_s, KeyFilter::Real, Allowed::between(0, 1), u"FON Value is out of Range"_s,
                          QString(), OnViolation::WarnOnly};
    box.setText(u"2"_s);
    // A warn-only check reports the value and returns false but keeps "2" and leaves ErrorFlag at
    // 0; the warn-and-fail kind also sets ErrorFlag to -1.
    EXPECT_FALSE(checkField(&box, warn));
    EXPECT_EQ(box.text(), u"2"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);

    FieldCheck fail = warn;
    fail.onViolation = OnViolation::WarnAndFail;
    EXPECT_FALSE(checkField(&box, fail));
    EXPECT_EQ(box.text(), u"2"_s);
    EXPECT_EQ(shell().ErrorFlag, -1);

    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes.last().title, u"QUINDOL"_s);
    // Both kinds of check show their box without a beep.
    EXPECT_EQ(fake.beeps, 0);
    box.setText(u"0.5"_s);
    // 0.5 is inside 0 to 1, so the same check now passes.
    EXPECT_TRUE(checkField(&box, fail));
}

TEST_F(LeavingAField, AMissingBoxInTheTableIsReported) {
    // A table that names a box the form lacks makes the install return false.
    EXPECT_FALSE(installFieldChecks(&form, {{u"TextNoSuchBox"_s, KeyFilter::Real}}));
    EXPECT_TRUE(installFieldChecks(&form, {{u"TextR"_s, KeyFilter::Real}}));
}

TEST_F(LeavingAField, TextBoxesSelectTheirWholeTextOnFocus) {
    QLineEdit* title = form.box("TextTitle");
    title->setText(u"Default for DOSA"_s);
    QLineEdit* path = form.box("TextDataFile");  // read-only boxes too
    path->setText(u"/data/DEMO1.XPa"_s);
    for (QLineEdit* box : {title, path}) {
        // Moving the focus away first gives each box a fresh focus-in.
        form.crystal->setFocus();
        box->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(box->selectionStart(), 0);
    }
    QComboBox combo;
    // A combo box is not a line edit; the call only has to return.
    MiscSelectAll(&combo);  // not a text box: nothing happens
}

}  // namespace
}  // namespace quindol::testing
