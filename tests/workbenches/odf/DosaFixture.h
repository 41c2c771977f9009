#pragma once

#include "core/ShellState.h"
#include "core/record/DatasetRecord.h"
#include "odf/dosa/FormDOSA.h"
#include "odf/dosa/ModuleDOSA.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quindol::testing {

// The DOSA workbench in a fresh WorkDir holding the demonstration file DEMO1.XPa (pole figures
// 111, 200 and 220), the launcher and the contract programs; boxes answered by the fake UI
// service, modal displays scripted.
class DosaTest : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        ASSERT_TRUE(installDemo(QStringLiteral("DEMO1.XPa")));
        dosaRecord() = DatasetRecord{};
    }

    static QString demoSource() { return QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.XPa"); }

    // DOSALoad with the boxes it shows forgotten; the form is then on screen.
    FormDOSA& load() {
        DOSALoad();
        EXPECT_EQ(shell().ErrorFlag, 0);
        forgetBoxes();
        return form();
    }
    FormDOSA& form() {
        FormDOSA* loaded = dosaFormIfLoaded();
        EXPECT_NE(loaded, nullptr) << "FormDOSA is not loaded";
        return *loaded;
    }
    template <class T = QLineEdit>
    T* control(const QString& name) {
        T* found = form().findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& button) { control<QPushButton>(button)->click(); }
    void setBox(const QString& name, const QString& text) { control<QLineEdit>(name)->setText(text); }
    // The texts of the first `count` elements of a control array ("Check1", "Textthetamin").
    QStringList rowTexts(const char* array, int count) {
        QStringList texts;
        for (int j = 0; j < count; ++j) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(j);
            if (QCheckBox* check = form().findChild<QCheckBox*>(name)) texts << check->text();
            else texts << control(name)->text();
        }
        return texts;
    }

    // A copy of the demonstration file elsewhere, as a user's data file.
    QString dataFile(const QString& relativePath) const {
        const QString path = work.file(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        QFile::copy(demoSource(), path);
        return path;
    }

};

}  // namespace quindol::testing
