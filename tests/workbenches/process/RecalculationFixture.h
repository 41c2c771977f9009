#pragma once

#include "core/ShellState.h"
#include "core/record/DatasetRecord.h"
#include "forms/GridCells.h"
#include "process/nove_rube/FormRecalculation.h"
#include "process/nove_rube/ModuleRecalculation.h"
#include "workbenches/kit/ReflectionRows.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QtEndian>
#include <gtest/gtest.h>


namespace quindol::testing {

// The NOVE or RUBE workbench (the test's parameter) on the ground of every workbench test, its
// WorkDir also the current directory and holding the demonstration ODF DEMO1.YOa (crystal
// symmetry 7, sample symmetry 3).
class RecalculationTest : public WorkbenchTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        ASSERT_TRUE(installDemo(QStringLiteral("DEMO1.YOa")));
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        module().record() = DatasetRecord{};
    }

    static QString demoSource() { return QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.YOa"); }
    static QString demoTitle() { return QStringLiteral("Cu sheet, 90% cold rolled (demo) - ODF"); }

    kit::Module& module() const { return recalculationModule(GetParam()); }
    const RecalculationTable& table() const { return recalculationTable(GetParam()); }
    QString code() const { return table().program.code; }
    // "NOVE" + suffix: a file, procedure or message of this twin.
    QString coded(const char* suffix) const { return code() + QLatin1String(suffix); }

    // Load with the boxes it shows forgotten; the form is then on screen.
    FormRecalculation& load() {
        module().Load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        forgetBoxes();
        return form();
    }
    FormRecalculation& form() const {
        FormRecalculation* loaded = module().loadedForm<FormRecalculation>();
        EXPECT_NE(loaded, nullptr) << "the form is not loaded";
        return *loaded;
    }

    QStringList boxTexts() const {
        QStringList texts;
        for (const FakeUi::Box& box : fake.boxes) texts << box.text;
        return texts;
    }

    // The header box TextInfo<n> of the ODF input frame.
    QLineEdit* infoBox(int n) const {
        auto* box = form().findChild<QLineEdit*>(QStringLiteral("TextInfo") + QString::number(n));
        EXPECT_NE(box, nullptr) << n;
        return box;
    }
    // Row i of the grid as "h k l red ovlp wgt".
    QString row(int i) const { return reflectionRow(form().GridHKL, i); }
    // Fills row i from "h k l red ovlp wgt".
    void setRow(int i, const QString& cells) const { setReflectionRow(form().GridHKL, i, cells); }

    // Installs a copy of a contract program under the twin's command word.
    bool installProgram(const QString& program) const {
        return installProgramAs(program, table().program.commandWord);
    }

    // A copy of the demonstration ODF elsewhere, as a user's data file, with the symmetry codes
    // of its header replaced when asked.
    QString dataFile(const QString& relativePath, qint32 crystal = 7, qint32 sample = 3) const {
        QFile source(demoSource());
        if (!source.open(QIODevice::ReadOnly)) return {};
        QByteArray bytes = source.readAll();
        qToLittleEndian(crystal, bytes.data() + 150);
        qToLittleEndian(sample, bytes.data() + 154);
        const QString path = work.file(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        work.write(QDir(work.path()).relativeFilePath(path), bytes);
        return path;
    }

};

inline std::string twinName(const ::testing::TestParamInfo<Twin>& info) {
    return info.param == Twin::NOVE ? "NOVE" : "RUBE";
}

}  // namespace quindol::testing

namespace quindol {
// Names the parameter in test output.
inline void PrintTo(Twin twin, std::ostream* os) { *os << (twin == Twin::NOVE ? "NOVE" : "RUBE"); }
}  // namespace quindol
