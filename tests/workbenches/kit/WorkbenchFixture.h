#pragma once

#include "kit/WorkbenchForm.h"
#include "programs/ContractWorkDir.h"
#include "support/FakeUi.h"
#include "workbenches/kit/ScriptedModalDisplay.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace quindol::testing {

// The ground of a workbench's tests: a fresh WorkDir with the launcher and the contract
// programs, boxes answered by the fake UI service, modal displays scripted, and every
// workbench form unloaded after the test.
class WorkbenchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(work.installed()) << "launcher or contract programs missing"; }

    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<kit::WorkbenchForm*>(window)) form->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qunsetenv("CONTRACT_OUTPUTS");
    }

    // Copies an installation file (data/workdir) into WorkDir.
    bool installDemo(const QString& name) const {
        return QFile::copy(QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/") + name, work.file(name));
    }

    // Installs a copy of a contract program under a command word ("OKAY2" as "DOSA2"). With
    // $CONTRACT_OUTPUTS set, OKAY2 also writes the result files it names.
    bool installProgramAs(const QString& program, const QString& commandWord) const {
        QFile::remove(work.file(commandWord));
        return QFile::copy(work.file(program), work.file(commandWord));
    }

    void forgetBoxes() {
        fake.boxes.clear();
        fake.beeps = 0;
    }
    QStringList boxTitles() const {
        QStringList titles;
        for (const FakeUi::Box& box : fake.boxes) titles << box.title;
        return titles;
    }

    FakeUi fake;
    ContractWorkDir work;
    ScriptedModalDisplay display;
};

}  // namespace quindol::testing
