#pragma once

#include "core/ShellState.h"
#include "core/record/DatasetRecord.h"
#include "forms/GridCells.h"
#include "harmonic/nuri_voke/FormCoefficientFigures.h"
#include "harmonic/nuri_voke/ModuleCoefficientFigures.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quindol::testing {

// The NURI or VOKE workbench (the test's parameter) on the ground of every workbench test,
// with the demonstration coefficients DEMO1.HCa (made by KESA at build time: crystal symmetry
// 7, sample symmetry 1, Gauss width 7, OD index 3.414, degrees up to 22) in WorkDir and a
// current directory of its own.
class CoefficientFiguresTest : public WorkbenchTest, public ::testing::WithParamInterface<FigureKind> {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(QStringLiteral("DEMO1.HCa")));
        QDir().mkpath(work.file(QStringLiteral("current")));
        ASSERT_TRUE(QDir::setCurrent(work.file(QStringLiteral("current"))));
        module().record() = DatasetRecord{};
    }

    static QString demoTitle() { return QStringLiteral("Cu sheet 90% cold rolled (demo) - coefficients"); }

    kit::Module& module() const { return coefficientFiguresModule(GetParam()); }
    DatasetRecord& record() const { return module().record(); }
    const CoefficientFigureTable& table() const { return coefficientFigureTable(GetParam()); }
    bool isNURI() const { return GetParam() == FigureKind::NURI; }
    QString code() const { return table().program.code; }
    // "NURI" + suffix: a file, procedure or message of this member.
    QString coded(const char* suffix) const { return code() + QLatin1String(suffix); }
    QString settingsFile() const { return coded("2.CFG"); }

    // Load with the boxes it shows forgotten; the form is then on screen.
    FormCoefficientFigures& load() {
        module().Load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        forgetBoxes();
        return form();
    }
    FormCoefficientFigures& form() const {
        auto* loaded = module().loadedForm<FormCoefficientFigures>();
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
    // Closes the form as the Close button does, and lets it go.
    void close() const {
        click(QStringLiteral("CommandCancel"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Row i of the table as "h k l red ovlp wgt".
    QString row(int i) const {
        QStringList cells;
        for (int col = 1; col <= 6; ++col) cells << gridText(form().GridHKL, i, col);
        return cells.join(u' ');
    }
    // Fills row i from "h k l red ovlp wgt".
    void setRow(int i, const QString& cells) const {
        const QStringList values = cells.split(u' ');
        for (int col = 1; col <= values.size(); ++col) setGridText(form().GridHKL, i, col, values.at(col - 1));
    }

    // A copy of the demonstration coefficients as a user's file.
    QString coefficientFile(const QString& relativePath) const {
        const QString path = work.file(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(work.file(QStringLiteral("DEMO1.HCa")), path);
        return path;
    }
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lines 1 to 6 of the configuration for the demonstration coefficients.
    static QByteArray headerLines(const QString& title, const QString& line3) {
        return "0 200\n\"" + title.leftJustified(75).toLatin1() + "\"\n" + line3.toUtf8() +
               "\n7 1\n1 1 1 90 90 90\n7 3.414 1 22\n";
    }
    // Line 7: the row count at the member's place.
    QByteArray degreeLine(int lmax, int rows) const {
        const QByteArray count = QByteArray::number(rows);
        return QByteArray::number(lmax) + (isNURI() ? " " + count + " 0\n" : " 0 " + count + "\n");
    }
};

inline std::string memberName(const ::testing::TestParamInfo<FigureKind>& info) {
    return info.param == FigureKind::NURI ? "NURI" : "VOKE";
}

}  // namespace quindol::testing

namespace quindol {
// Names the parameter in test output.
inline void PrintTo(FigureKind kind, std::ostream* os) { *os << (kind == FigureKind::NURI ? "NURI" : "VOKE"); }
}  // namespace quindol
