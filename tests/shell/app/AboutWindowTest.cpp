#include "app/FormABOUT.h"
#include "app/HelpContext.h"
#include "app/MiscCenterForm.h"
#include "app/MiscMessage.h"
#include "support/FakeUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::FakeUi;

TEST(AboutWindow, CloseUnloadsIt) {
    FakeUi fake;
    FormABOUT about;
    EXPECT_EQ(about.windowTitle(), "About QUINDOL");
    EXPECT_EQ(helpContext(about), 5);
    about.show();
    auto* close = about.findChild<QPushButton*>("Command1");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST(MiscCenterForm, CentresOnTheScreen) {
    QWidget form;
    form.resize(300, 200);
    MiscCenterForm(form);
    const QRect screen = form.screen()->geometry();
    EXPECT_EQ(form.x(), screen.x() + (screen.width() - 300) / 2);
    EXPECT_EQ(form.y(), screen.y() + (screen.height() - 200) / 2);
}

TEST(MiscMessage, WarnsThenFocusesTheField) {
    FakeUi fake;
    QWidget form;
    auto* other = new QLineEdit(&form);
    auto* field = new QLineEdit(&form);
    form.show();
    form.activateWindow();
    other->setFocus();
    bool focusedDuringBox = true;
    fake.onBox = [&](const FakeUi::Box&) { focusedDuringBox = field->hasFocus(); };

    MiscMessage("Value out of range", field);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "MiscMessage");
    EXPECT_EQ(fake.boxes[0].text, "Value out of range");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(focusedDuringBox);
    EXPECT_EQ(form.focusWidget(), field);
}

}  // namespace
}  // namespace quindol
