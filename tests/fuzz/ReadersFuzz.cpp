// libFuzzer target: every data-file reader over arbitrary bytes must end (no hang), never
// crash, and leave file number 1 closed unless the tensor-set reader keeps it open.
#include "core/ShellState.h"
#include "core/listio/FileOne.h"
#include "core/listio/ListReader.h"
#include "core/readers/Readers.h"
#include "support/FakeUi.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

QString scratch(const char* name) {
    return QDir::tempPath() + QStringLiteral("/quindol-fuzz-%1-").arg(getpid()) + QLatin1String(name);
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Answers every box (the pole-figure reader shows one at its 42-figure limit).
    static quindol::testing::FakeUi fakeUi;
    fakeUi.boxes.clear();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte picks the pole-figure naming rule (labels from the header for "xse").
    const QString path = scratch(size > 0 && (data[0] & 1) ? "data.xse" : "data.XPa");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(bytes);
    }

    quindol::DatasetRecord record;
    record.DataFile = path;
    record.DataFile2 = path;

    quindol::ReadPoleFigureFile(record);
    check(!quindol::fileOne().isOpen());
    check(record.NumPoleFigures >= 0 && record.NumPoleFigures <= quindol::MaxPoleFigures);
    quindol::ReadBinaryOdfHeader(record);
    quindol::ReadCoefficientHeader(record);
    quindol::ReadOrientationFileHeader(record);
    check(record.NumOrientations >= 0 && record.NumOrientations <= quindol::MaxCountedLines);
    quindol::ReadFibreFileHeader(record);
    quindol::ReadTensorFile(record, 1);
    check(!quindol::fileOne().isOpen());

    // Tensor sets one after another, as the velocity workbench steps through them.
    for (record.VeloNum = 1; record.VeloNum <= 50; ++record.VeloNum) {
        quindol::ReadTensorFile(record, 2);
        if (quindol::shell().ErrorFlag != 0 || quindol::fileOne().atEnd()) break;
    }
    quindol::closeFileOne();

    // Raw value reads of each kind until the reader fails or the input ends.
    quindol::ListReader reader = quindol::ListReader::fromBytes(bytes);
    for (int step = 0; reader.ok() && !reader.atEnd() && step < 10000; ++step) {
        QString text;
        float real = 0;
        std::int16_t whole = 0;
        switch (step % 5) {
        case 0: reader.read(text); break;
        case 1: reader.read(real); break;
        case 2: reader.read(whole); break;
        case 3: reader.skipRestOfLine(); break;
        case 4: reader.takeChars(2, text); break;
        }
    }
    return 0;
}
