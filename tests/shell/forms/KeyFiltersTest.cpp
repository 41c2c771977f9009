/*
 * Checks the key filters at three levels: the keyAllowed table, the MiscKey procedures and
 * textAllowed for whole pasted strings. It then checks them as installed on TestForm fields,
 * through typing, editing keys, Ctrl+V pastes and the context menu's Paste action. Every key or
 * paste that is refused is counted as a beep in the fake UI.
 */
#include "TestForm.h"

#include "forms/KeyFilters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// None lets every key through. Each stricter filter allows what the next one allows, with Real
// adding the period, and Text adding comma, letters and space but never the two quote characters.
TEST(KeyFilterTable, LetsThroughExactlyTheListedKeys) {
    const struct {
        int key;
        bool integer, real, text;
    } cases[] = {
        {'0', true, true, true},  {'9', true, true, true},   {8, true, true, true},
        {27, true, true, true},   {'+', true, true, true},   {'-', true, true, true},
        {'.', false, true, true}, {',', false, false, true}, {'e', false, false, true},
        {'E', false, false, true}, {' ', false, false, true}, {'a', false, false, true},
        {'"', false, false, false}, {'\'', false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyAllowed(KeyFilter::Integer, c.key), c.integer) << c.key;
        EXPECT_EQ(keyAllowed(KeyFilter::Real, c.key), c.real) << c.key;
        EXPECT_EQ(keyAllowed(KeyFilter::Text, c.key), c.text) << c.key;
        EXPECT_TRUE(keyAllowed(KeyFilter::None, c.key));
    }
}

// The key is passed by reference. An allowed key is left untouched, and a refused one is set to 0
// with a beep, which gives two beeps for the two refusals here.
TEST(KeyFilterTable, MiscKeyProceduresZeroAndBeepOnlyRejectedKeys) {
    TempWorkDir work;
    FakeUi fake;
    int key = '5';
    MiscKeyInteger(key);
    EXPECT_EQ(key, '5');
    key = '.';
    MiscKeyInteger(key);
    EXPECT_EQ(key, 0);
    key = '.';
    MiscKeyReal(key);
    EXPECT_EQ(key, '.');
    key = '"';
    MiscKeyText(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(fake.beeps, 2);
}

// The whole string must pass the filter's keys, so one bad character, a newline included, refuses
// the paste.
TEST(KeyFilterTable, PastedTextMustPassAsAWhole) {
    EXPECT_TRUE(textAllowed(KeyFilter::Integer, u"-120"_s));
    EXPECT_FALSE(textAllowed(KeyFilter::Integer, u"1.5"_s));
    EXPECT_TRUE(textAllowed(KeyFilter::Real, u"-1.5"_s));
    EXPECT_FALSE(textAllowed(KeyFilter::Real, u"1e5"_s));
    EXPECT_FALSE(textAllowed(KeyFilter::Real, u"12\n"_s));
    EXPECT_TRUE(textAllowed(KeyFilter::Text, u"Copper, rolled 90%"_s));
    EXPECT_FALSE(textAllowed(KeyFilter::Text, u"Smith's sample"_s));
    EXPECT_FALSE(textAllowed(KeyFilter::Text, u"line\nbreak"_s));
    EXPECT_TRUE(textAllowed(KeyFilter::None, u"anything \"at\" all"_s));
}

using TypedKeys = FormTest;

// Each refused character is dropped with its own beep and the rest is kept. "1,5E" loses the comma
// and E for two beeps, and the title loses two double quotes and one apostrophe for three.
TEST_F(TypedKeys, EachFieldKeepsOnlyTheCharactersItsFilterLetThrough) {
    const struct {
        const char* box;
        QString typed;
        QString kept;
        int beeps;
    } cases[] = {
        {"TextITZ", u"1.5"_s, u"15"_s, 1},
        {"TextITZ", u"-12"_s, u"-12"_s, 0},
        {"TextR", u"-2.5"_s, u"-2.5"_s, 0},
        {"TextR", u"1e5"_s, u"15"_s, 1},
        {"TextR", u"1,5E"_s, u"15"_s, 2},
        {"TextTitle", u"Cu \"rolled\" it's"_s, u"Cu rolled its"_s, 3},
    };
    for (const auto& c : cases) {
        fake.beeps = 0;
        QLineEdit* box = form.box(c.box);
        box->clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.kept) << c.box << " " << c.typed.toStdString();
        EXPECT_EQ(fake.beeps, c.beeps) << c.box << " " << c.typed.toStdString();
    }
}

TEST_F(TypedKeys, EditingAndNavigationKeysPassWithoutBeeping) {
    QLineEdit* box = form.box("TextITZ");
    box->setText(u"123"_s);
    box->setFocus();
    box->setCursorPosition(3);
    // Starting from "123" with the cursor at the end, Backspace leaves "12", Left moves the cursor
    // to 1, and Delete leaves "1". None of these keys beeps.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // select all
    EXPECT_EQ(box->text(), u"1"_s);
    EXPECT_EQ(box->selectedText(), u"1"_s);
    EXPECT_EQ(fake.beeps, 0);
}

class Pasting : public FormTest {
protected:
    // The old text is selected before pasting, so an accepted paste replaces it and a refused one
    // leaves it as it was.
    void paste(QLineEdit* box, const QString& clip, const QString& before = u"7"_s) {
        QApplication::clipboard()->setText(clip);
        box->setText(before);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
};

// A refused paste costs a single beep however many characters it contains, and an allowed one adds
// no beep.
TEST_F(Pasting, PasteWithAForbiddenCharacterIsRefusedWithOneBeep) {
    QLineEdit* real = form.box("TextR");
    paste(real, u"1e5"_s);
    EXPECT_EQ(real->text(), u"7"_s);
    EXPECT_EQ(fake.beeps, 1);

    paste(real, u"+1.25"_s);
    EXPECT_EQ(real->text(), u"+1.25"_s);
    EXPECT_EQ(fake.beeps, 1);

    QLineEdit* title = form.box("TextTitle");
    paste(title, u"Smith's"_s, u"Title"_s);
    EXPECT_EQ(title->text(), u"Title"_s);
    EXPECT_EQ(fake.beeps, 2);
}

// The lambda returns an empty optional when no menu opens or no Paste action is found, so a
// missing action cannot pass as a disabled one.
TEST_F(Pasting, ContextMenuOffersPasteOnlyOfAllowedText) {
    QLineEdit* real = form.box("TextR");
    real->setFocus();
    const auto pasteEnabled = [&](const QString& clip) {
        QApplication::clipboard()->setText(clip);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), real->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(real, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return std::optional<bool>();
        std::optional<bool> enabled;
        for (QAction* action : menu->actions())
            if (isPasteAction(action)) enabled = action->isEnabled();
        // The menu is closed so that the next call opens a fresh popup with the new clipboard
        // text.
        menu->close();
        return enabled;
    };
    EXPECT_EQ(pasteEnabled(u"1e5"_s), std::optional<bool>(false));
    EXPECT_EQ(pasteEnabled(u"15"_s), std::optional<bool>(true));
}

}  // namespace
}  // namespace quindol::testing
