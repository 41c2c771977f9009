#pragma once

#include "core/ShellState.h"
#include "core/record/DatasetRecord.h"
#include "forms/GridCells.h"
#include "harmonic/nuri_voke/FormCoefficientFigures.h"
#include "harmonic/nuri_voke/ModuleCoefficientFigures.h"
#include "workbenches/kit/ReflectionRows.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace quindol::testing {

// The member the running test is about: the declared-workbench fixture reaches its module
// through a plain function.
inline FigureKind& currentMember() {
    static FigureKind kind = FigureKind::NURI;
    return kind;
}
inline kit::Module& currentMemberModule() { return coefficientFiguresModule(currentMember()); }

// The NURI or VOKE workbench (the test's parameter) on the ground of the declared workbenches'
// tests, with the demonstration coefficients DEMO1.HCa (made by KESA at build time: crystal
// symmetry 7, sample symmetry 1, Gauss width 7, OD index 3.414, degrees up to 22) in WorkDir.
class CoefficientFiguresTest : public DeclaredWorkbenchTest<currentMemberModule>,
                               public ::testing::WithParamInterface<FigureKind> {
protected:
    void SetUp() override {
        currentMember() = GetParam();
        DeclaredWorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(QStringLiteral("DEMO1.HCa")));
    }

    static QString demoTitle() { return QStringLiteral("Cu sheet 90% cold rolled (demo) - coefficients"); }

    kit::Module& module() const { return currentMemberModule(); }
    const CoefficientFigureTable& table() const { return coefficientFigureTable(GetParam()); }
    bool isNURI() const { return GetParam() == FigureKind::NURI; }
    // "NURI" + suffix: a file, procedure or message of this member.
    QString coded(const char* suffix) const { return code() + QLatin1String(suffix); }
    QString settingsFile() const { return coded("2.CFG"); }

    QTableWidget* grid() const { return control<QTableWidget>(QStringLiteral("GridHKL")); }
    // Row i of the table as "h k l red ovlp wgt".
    QString row(int i) const { return reflectionRow(grid(), i); }
    // Fills row i from "h k l red ovlp wgt".
    void setRow(int i, const QString& cells) const { setReflectionRow(grid(), i, cells); }
    // Closes the form as the Close button does, and lets it go.
    void close() const {
        click(QStringLiteral("CommandCancel"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A copy of the demonstration coefficients as a user's file in WorkDir; its path.
    QString coefficientFile(const QString& relativePath) const {
        QDir(work.path()).mkpath(QFileInfo(relativePath).path());
        QFile::copy(work.file(QStringLiteral("DEMO1.HCa")), work.file(relativePath));
        return work.file(relativePath);
    }
    // VESK.CFG as the workbench left it in the fixed directory.
    QByteArray programConfig() const { return work.read(QStringLiteral("fixed/VESK.CFG")); }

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
