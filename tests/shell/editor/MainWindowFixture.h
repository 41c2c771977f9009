#pragma once

#include "app/FormQUINDOL.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace quindol::testing {

// A main window with all its menus in a fresh WorkDir, boxes and dialogs answered by the fake.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() : window(std::make_unique<FormQUINDOL>()) {}

    // An entry of any of the window's menus, by control name.
    QAction& action(const QString& objectName) const {
        auto* found = window->findChild<QAction*>(objectName);
        if (!found) throw std::runtime_error("no menu entry " + objectName.toStdString());
        return *found;
    }
    QPlainTextEdit& text() const { return *window->txtEdit(); }

    FakeUi fakeUi;  // installed before the window is built
    TempWorkDir work;
    std::unique_ptr<FormQUINDOL> window;
};

}  // namespace quindol::testing
