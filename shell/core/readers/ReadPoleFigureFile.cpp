#include "core/readers/Readers.h"

#include "core/UiServices.h"
#include "core/listio/PlainNumber.h"
#include "core/readers/ReaderSupport.h"

#include <cmath>

namespace quindol {

namespace {

using readers::toFloat;

constexpr int Rings = 19;            // polar rings 0 to 90 degrees in steps of 5
constexpr int ValuesPerLine = 18;    // 4 columns each, from column 2
constexpr int TitleMarkColumn = 80;  // "$" here marks the hexagonal layout

// One pass over a pole-figure file. A and B (the two info-line numbers) keep their values
// from one pole figure to the next.
class PoleFigureScan {
public:
    PoleFigureScan(DatasetRecord& record, ListReader& file)
        : r_(record), file_(file), labelsFromHeader_(record.DataFile.endsWith(QLatin1String("xse"))) {}

    // Reads pole figures until the file ends, an empty title line, or the 42nd; false on failure.
    bool run() {
        int i = 1;
        while (!file_.atEnd()) {
            r_.InfoValue[i] = 0;
            QString title;
            if (!file_.readLine(title)) return false;
            if (title.isEmpty()) break;
            r_.Title = title;
            const bool hexagonal =
                title.size() >= TitleMarkColumn && title.at(TitleMarkColumn - 1) == QLatin1Char('$');
            if (!(hexagonal ? readHexagonalBlock(i) : readSquareBlock(i))) return false;
            r_.GridType = hexagonal ? 1 : 0;
            if (!storeInfoValue(i)) return false;
            r_.PlotSelected[i] = 1;
            ++i;
            if (i > MaxPoleFigures) {
                ui().message(QStringLiteral("Quindol 2000"),
                             QStringLiteral("Only the first 42 pole figures will be shown!"), MsgIcon::Information);
                break;
            }
        }
        count_ = i - 1;
        return true;
    }

    int count() const { return count_; }

private:
    bool readSquareBlock(int i) {
        QString info;
        if (!file_.readLine(info)) return false;
        if (!info.isEmpty()) {
            r_.Title2 = info.left(70);
            if (info.size() > 70) a_ = leadingNumber(info.mid(70, 5));
            if (info.size() > 75) b_ = leadingNumber(info.mid(75, 5));
        }
        if (!file_.skipLines(3)) return false;
        // The crystal line's first two characters are not part of its first value.
        QString lead;
        if (!file_.takeChars(2, lead)) return false;
        if (!lead.isEmpty() && !readers::readLatticeThenSymmetry(file_, r_)) return false;
        QString header;
        if (!file_.readLine(header) || !readHeader(i, header)) return false;
        return readIntensities() && file_.skipLines(1);
    }

    bool readHeader(int i, const QString& header) {
        const auto column = [&](int first, int width) {
            return leadingNumber(header.mid(first - 1, width));
        };
        if (labelsFromHeader_) {
            r_.PoleFigureLabel[i] = plainNumber(leadingNumber(header.right(5)));
        } else {
            const auto h = roundToInt16(column(2, 3)), k = roundToInt16(column(5, 3)), l = roundToInt16(column(8, 3));
            if (!h || !k || !l) return false;
            r_.H[i] = *h, r_.K[i] = *k, r_.L[i] = *l;
            r_.PoleFigureLabel[i] = lastDigit(*h) + lastDigit(*k) + lastDigit(*l);
        }
        if (!toFloat(column(11, 5), r_.ThetaMin[i]) || !toFloat(column(16, 5), r_.ThetaMax[i])) return false;
        if (!toFloat(column(31, 5), r_.PhiMax)) return false;
        if (r_.PhiMax == 360) r_.PhiMax = 355;
        step_ = column(36, 5);
        return true;
    }

    static QString lastDigit(std::int16_t value) { return QString::number(value).right(1); }

    bool readIntensities() {
        if (step_ == 0) return false;  // no azimuth step: the grid cannot be laid out
        const auto azimuths = roundToInt32(r_.PhiMax / step_ + 1);
        if (!azimuths) return false;
        // 19.001 rather than 19 keeps 72 azimuths (0 to 355 by 5) on 4 lines of 18.
        const auto linesPerRing = static_cast<long long>(std::floor(*azimuths / 19.001 + 1));
        for (int ring = 0; ring < Rings; ++ring)
            for (long long line = 0; line < linesPerRing; ++line)
                if (!readIntensityLine()) return false;
        return true;
    }

    bool readIntensityLine() {
        QString line;
        if (!file_.readLine(line)) return false;
        for (int f = 0; f < ValuesPerLine; ++f) {
            const QString field = line.mid(1 + 4 * f, 4);
            if (field.trimmed().isEmpty()) break;
            const auto value = roundToInt16(leadingNumber(field));
            if (!value) return false;
            r_.DataMinimum = std::min(r_.DataMinimum, *value);
            r_.DataMaximum = std::max(r_.DataMaximum, *value);
        }
        return true;
    }

    bool readHexagonalBlock(int i) {
        if (!readers::readLatticeThenSymmetry(file_, r_)) return false;
        if (!file_.line(r_.H[i], r_.K[i], r_.L[i])) return false;
        r_.PoleFigureLabel[i] = QString::number(r_.H[i]) + QString::number(r_.K[i]) + QString::number(r_.L[i]);
        std::int32_t dataLines = 0;
        QString unused;
        double c = 0, d = 0, e = 0;
        return file_.skipRestOfLine() && file_.line(dataLines, unused) && file_.skipRestOfLine() &&
               file_.line(a_, b_, c, d, e) && file_.skipLines(std::max(dataLines, 0));
    }

    bool storeInfoValue(int i) {
        auto value = roundToInt16(a_ + b_);
        if (value && a_ != 0 && b_ != 0) value = roundToInt16(*value / 2.0);
        if (!value) return false;
        r_.InfoValue[i] = *value;
        return true;
    }

    DatasetRecord& r_;
    ListReader& file_;
    const bool labelsFromHeader_;  // "...xse" files carry a label at the end of each header line
    double a_ = 0, b_ = 0;
    double step_ = 0;
    int count_ = 0;
};

}  // namespace

void ReadPoleFigureFile(DatasetRecord& record) {
    record.DataMinimum = 9999;
    record.DataMaximum = -999;
    ListReader& file = readers::startReading(record.DataFile);
    PoleFigureScan scan(record, file);
    const bool succeeded = file.ok() && scan.run();
    readers::finishReading(succeeded);
    if (succeeded) record.NumPoleFigures = static_cast<std::int16_t>(scan.count());
}

}  // namespace quindol
