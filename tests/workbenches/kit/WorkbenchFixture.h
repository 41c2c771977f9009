#pragma once

#include "app/FormQUINDOL.h"
#include "app/WorkbenchCatalog.h"
#include "kit/WorkbenchForm.h"
#include "registry.h"
#include "programs/ContractWorkDir.h"
#include "support/FakeUi.h"
#include "workbenches/kit/ScriptedModalDisplay.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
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

    // Triggers a main-window menu entry with every workbench registered, as a user would from
    // the menu bar; the forms it shows land in `display.shown`. Returns the entry's caption
    // (empty, with a test failure, when the entry is missing or disabled).
    QString triggerMenuEntry(const QString& menuName, const QString& entryName, const QString& code) {
        FormQUINDOL window;
        registerAllWorkbenches();
        QString caption;
        if (QMenu* menu = window.topMenu(menuName)) {
            emit menu->aboutToShow();  // the menu enables its registered entries as it opens
            auto* entry = menu->findChild<QAction*>(entryName);
            if (!entry)
                ADD_FAILURE() << "no entry " << entryName.toStdString();
            else if (!entry->isEnabled())
                ADD_FAILURE() << entryName.toStdString() << " is disabled";
            else {
                caption = entry->text();
                entry->trigger();
            }
        } else {
            ADD_FAILURE() << "no menu " << menuName.toStdString();
        }
        unregisterWorkbench(code);
        return caption;
    }

    // Copies an installation file (data/workdir) into WorkDir.
    bool installDemo(const QString& name) const {
        const QString committed = QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/") + name;
        // The coefficient files are made at build time, into the staged WorkDir.
        const QString made = QStringLiteral(QUINDOL_STAGE_DIR "/") + name;
        return QFile::copy(QFileInfo::exists(committed) ? committed : made, work.file(name));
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
