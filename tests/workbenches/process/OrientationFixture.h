#pragma once

#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QByteArray>
#include <QLineEdit>
#include <QFile>
#include <QString>

namespace quindol::testing {

// A workbench on individual orientations (ZUDE, SAVU, TIRK) with the demonstration orientation
// file DEMO2.CPa in WorkDir beside the demonstration ODF.
template <kit::Module& (*module)()>
class OrientationWorkbenchTest : public DeclaredWorkbenchTest<module> {
protected:
    void SetUp() override {
        DeclaredWorkbenchTest<module>::SetUp();
        if (this->HasFatalFailure()) return;
        ASSERT_TRUE(this->installDemo(QStringLiteral("DEMO2.CPa")));
    }

    // An orientation file of `count` data lines: the demonstration file's header with the
    // given title, symmetry codes and format value, then its data lines over and over.
    QString orientationFile(const QString& relativePath, int count, const QByteArray& symmetry = "7 1",
                            const QByteArray& title = "Orientations of a test", int format = 1) const {
        QFile demo(QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/DEMO2.CPa"));
        const QList<QByteArray> lines = demo.open(QIODevice::ReadOnly) ? demo.readAll().split('\n') : QList<QByteArray>();
        QByteArray bytes = title + "\n" + lines.value(1) + "\n" + symmetry + "\n" + lines.value(3) + "\n0 8.0 0 " +
                           QByteArray::number(format) + "\n" + lines.value(5) + "\n" + lines.value(6) + "\n";
        for (int n = 0; n < count; ++n) bytes += lines.value(7 + n % 400) + '\n';
        const QString path = this->dataFile(relativePath);  // makes the folder
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
        return path;
    }
};

}  // namespace quindol::testing
