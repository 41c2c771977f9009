#include "core/readers/Readers.h"

#include "core/readers/ReaderSupport.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace quindol {

namespace {

constexpr qsizetype TitleBytes = 75;
constexpr qsizetype HeaderBytes = 2 * TitleBytes + 2 * 4 + 10 * 4;  // 198

std::int32_t int32At(const char* bytes) { return qFromLittleEndian<std::int32_t>(bytes); }

float floatAt(const char* bytes) {
    const auto bits = qFromLittleEndian<std::uint32_t>(bytes);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

void ReadBinaryOdfHeader(DatasetRecord& record) {
    readers::beginReading();
    QFile file(record.DataFile);
    QByteArray header;
    if (!record.DataFile.isEmpty() && file.open(QIODevice::ReadOnly)) header = file.read(HeaderBytes);
    if (header.size() < HeaderBytes) {
        readers::finishReading(false);
        return;
    }
    const char* p = header.constData();
    record.Title = QString::fromLatin1(p, TitleBytes);
    record.Title3 = QString::fromLatin1(p + TitleBytes, TitleBytes);
    p += 2 * TitleBytes;
    record.CrystalSymmetry = int32At(p);
    record.SampleSymmetry = int32At(p + 4);
    p += 8;
    float* reals[] = {&record.LatticeA,     &record.LatticeB,    &record.LatticeC, &record.LatticeAlpha,
                      &record.LatticeBeta,  &record.LatticeGamma, &record.OdMax,    &record.OdSpare1,
                      &record.OdIndex,      &record.OdSpare2};
    for (float* real : reals) {
        *real = floatAt(p);
        p += 4;
    }
    readers::finishReading(true);
}

}  // namespace quindol
