#pragma once

#include "core/ShellState.h"
#include "core/record/DatasetRecord.h"
#include "harmonic/kesa/FormKESA.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "programs/ContractWorkDir.h"
#include "support/FakeUi.h"
#include "workbenches/kit/ScriptedModalDisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quindol::testing {

// The KESA workbench in a fresh WorkDir holding the demonstration file DEMO2.CPa (cubic, 400
// orientations in Bunge angles), the launcher and the contract programs, with the fixed
// directory in the temporary tree; boxes answered by the fake UI service, modal displays
// scripted.
class KesaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.installed()) << "launcher or contract programs missing";
        ASSERT_TRUE(QFile::copy(demoSource(), work.file(QStringLiteral("DEMO2.CPa"))));
        kesaRecord() = DatasetRecord{};
    }

    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<kit::WorkbenchForm*>(window)) form->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString demoSource() { return QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/DEMO2.CPa"); }
    static QByteArray demoBytes() {
        QFile file(demoSource());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // KESALoad with the boxes it shows forgotten; the form is then on screen.
    FormKESA& load() {
        KESALoad();
        EXPECT_EQ(shell().ErrorFlag, 0);
        forgetBoxes();
        return form();
    }
    FormKESA& form() {
        FormKESA* loaded = kesaFormIfLoaded();
        EXPECT_NE(loaded, nullptr) << "FormKESA is not loaded";
        return *loaded;
    }
    // Activates the form so that focus moves between its boxes as the user's would.
    void activate(FormKESA& f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Types `text` into `box` and leaves it for `next`.
    static void enterAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
        box->setFocus(Qt::TabFocusReason);
        box->setText(text);
        next->setFocus(Qt::TabFocusReason);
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

    // The demonstration file's header with `count` data lines (its own lines, repeated).
    QByteArray orientationFile(int count) const {
        const QList<QByteArray> lines = demoBytes().split('\n');
        QByteArray bytes;
        for (int n = 0; n < 7; ++n) bytes += lines.at(n) + '\n';
        for (int n = 0; n < count; ++n) bytes += lines.at(7 + n % 400) + '\n';
        return bytes;
    }

    // Installs a copy of `program` (a contract program beside it, or the staged KESA) as the
    // command word KESA.
    bool installAsKESA(const QString& program) const {
        QFile::remove(work.file(QStringLiteral("KESA")));
        return QFile::copy(program, work.file(QStringLiteral("KESA")));
    }
    static QString stagedKesa() { return QStringLiteral(QUINDOL_STAGE_DIR "/KESA"); }

    QString fixedFile(const QString& name) const { return work.file(QStringLiteral("fixed/") + name); }
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeUi fake;
    ContractWorkDir work;
    ScriptedModalDisplay display;
};

}  // namespace quindol::testing
