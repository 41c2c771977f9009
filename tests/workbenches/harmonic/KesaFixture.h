#pragma once

#include "core/ShellState.h"
#include "core/record/DatasetRecord.h"
#include "harmonic/kesa/FormKESA.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quindol::testing {

// The KESA workbench on the shared workbench ground, with the demonstration file DEMO2.CPa
// (cubic, 400 orientations in Bunge angles) in WorkDir and the fixed directory in the
// temporary tree.
class KesaTest : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(QStringLiteral("DEMO2.CPa")));
        kesaRecord() = DatasetRecord{};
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

    // The demonstration file's header with `count` data lines (its own lines, repeated).
    QByteArray orientationFile(int count) const {
        const QList<QByteArray> lines = demoBytes().split('\n');
        QByteArray bytes;
        for (int n = 0; n < 7; ++n) bytes += lines.at(n) + '\n';
        for (int n = 0; n < count; ++n) bytes += lines.at(7 + n % 400) + '\n';
        return bytes;
    }

    // Installs the staged KESA, the program itself, in WorkDir.
    bool installStagedKesa() const {
        return QFile::copy(QStringLiteral(QUINDOL_STAGE_DIR "/KESA"), work.file(QStringLiteral("KESA")));
    }

    QString fixedFile(const QString& name) const { return work.file(QStringLiteral("fixed/") + name); }
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace quindol::testing
