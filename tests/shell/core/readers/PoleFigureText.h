#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace quindol::testing {

// Builds the text of one pole-figure block for reader tests.
struct SquareBlock {
    QString title = QStringLiteral("Test pole figure");
    QString info = QStringLiteral("measured on the test goniometer");
    QString crystal = QStringLiteral("  1.0 1.0 1.0 90.0 90.0 90.0 7 3");  // empty: no crystal data
    int h = 1, k = 1, l = 1;
    double thetaMin = 0, thetaMax = 90, phiMax = 355, step = 5;
    QString headerTail;   // columns 41 onward
    int linesPerRing = 4;
    int valuesPerRing = 72;
    std::function<int(int ring, int index)> value = [](int ring, int index) { return 100 + ring + index; };

    QByteArray text() const {
        QByteArray out = title.leftJustified(79).left(79).toLatin1() + " \n";
        out += info.toLatin1() + "\n";
        out += "line 3\nline 4\nline 5\n";
        out += crystal.toLatin1() + "\n";
        out += QString::asprintf(" %3d%3d%3d%5.1f%5.1f%5.1f%5.1f%5.1f%5.1f", h, k, l, thetaMin, thetaMax, 5.0, 0.0,
                                 phiMax, step)
                   .toLatin1() +
               headerTail.toLatin1() + "\n";
        for (int ring = 0; ring < 19; ++ring) {
            int index = 0;
            for (int line = 0; line < linesPerRing; ++line) {
                out += ' ';
                for (int f = 0; f < 18 && index < valuesPerRing; ++f, ++index)
                    out += QByteArray::number(value(ring, index)).rightJustified(4, ' ');
                out += '\n';
            }
        }
        out += " \n";  // the block's closing line
        return out;
    }
};

// The info line with A in columns 71 to 75 and B in columns 76 to 80.
inline QString infoLine(const QString& text, const QString& a, const QString& b = QString()) {
    QString line = text.leftJustified(70).left(70) + a.rightJustified(5);
    if (!b.isNull()) line += b.rightJustified(5);
    return line;
}

}  // namespace quindol::testing
