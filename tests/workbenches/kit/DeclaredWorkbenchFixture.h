#pragma once

#include "core/ShellState.h"
#include "kit/Module.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quindol::testing {

// A workbench declared on the kit (its module given by `module`), on the ground of every
// workbench test, with the demonstration ODF DEMO1.YOa in WorkDir (crystal symmetry 7, sample
// symmetry 3) and a current directory of its own.
template <kit::Module& (*module)()>
class DeclaredWorkbenchTest : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(QStringLiteral("DEMO1.YOa")));
        QDir().mkpath(work.file(QStringLiteral("current")));
        ASSERT_TRUE(QDir::setCurrent(work.file(QStringLiteral("current"))));
        module().record() = DatasetRecord{};
    }

    static DatasetRecord& record() { return module().record(); }
    QString code() const { return module().program().code; }

    // Load with the boxes it shows forgotten; the form is then on screen.
    kit::WorkbenchForm& load() {
        module().Load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        forgetBoxes();
        return form();
    }
    kit::WorkbenchForm& form() const {
        kit::WorkbenchForm* loaded = module().loadedForm();
        EXPECT_NE(loaded, nullptr) << "the form is not loaded";
        return *loaded;
    }
    template <class T = QLineEdit>
    T* control(const QString& name) const {
        T* found = form().template control<T>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& button) const { control<QPushButton>(button)->click(); }

    // A copy of the demonstration ODF elsewhere, as a user's data file.
    QString dataFile(const QString& relativePath) const {
        const QString path = work.file(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.YOa"), path);
        return path;
    }
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lines 1 to 6 of a configuration file for `data` with `title`, as the demonstration ODF's
    // header gives them.
    static QByteArray headerLines(const QString& title, const QString& data) {
        return "0 200\n\"" + title.leftJustified(75).toLatin1() + "\"\n" + data.toUtf8() +
               "\n7 3\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n";
    }

    // Runs with the contract program OKAY2 under the command word, leaving `outputs` in WorkDir.
    bool installSucceedingProgram(const QString& outputs) const {
        qputenv("CONTRACT_OUTPUTS", outputs.toLatin1());
        return installProgramAs(QStringLiteral("OKAY2"), module().program().commandWord);
    }
};

}  // namespace quindol::testing
