/*
 * Paints the two welcome pictures into square white pixmaps with antialiasing: a pole figure made
 * of nested four-lobed contours, and a shaded cube with a cut plane. Every coordinate scales with
 * size, so one call draws the same picture at any size.
 */
#include "app/WelcomePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quindol {

namespace {

// The white fill is needed because a new QPixmap's contents are undefined.
QPixmap blankPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    return picture;
}

// A contour line of a four-fold texture peak pattern, as a closed path around `centre`.
QPainterPath contour(QPointF centre, double radius, double wobble, double phase) {
    QPainterPath path;
    // 121 points run from angle 0 to a full turn; the last repeats the first and closes the curve.
    for (int step = 0; step <= 120; ++step) {
        const double angle = 2.0 * M_PI * step / 120.0;
        // The cosine of 4·angle gives four bulges: radius 10 with wobble 0.12 swings between 8.8
        // and 11.2.
        const double r = radius * (1.0 + wobble * std::cos(4.0 * angle + phase));
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (step == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

}  // namespace

QPixmap poleFigurePicture(int size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    // For size 200, the outer circle has radius 80 around (100, 100).
    const double outer = size * 0.40;

    // Peaks of a rolling texture sit on the diagonals; contour levels nest around them.
    const QColor levels[] = {QColor(0, 0, 160), QColor(0, 128, 0), QColor(200, 120, 0), QColor(200, 0, 0)};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // The peaks sit at 45°, 135°, 225° and 315°, each 0.55 of outer from the centre, so 44
        // pixels out at size 200.
        const double angle = M_PI / 4.0 + quadrant * M_PI / 2.0;
        const QPointF peak(centre.x() + outer * 0.55 * std::cos(angle),
                           centre.y() + outer * 0.55 * std::sin(angle));
        for (int level = 0; level < 4; ++level) {
            painter.setPen(QPen(levels[level], 1.5));
            // The radii step down from 0.32 to 0.11 of outer, so level 3 is the innermost ring.
            painter.drawPath(contour(peak, outer * (0.32 - 0.07 * level), 0.12, angle));
        }
    }
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(contour(centre, outer * 0.18, 0.25, 0.0));
    painter.setPen(QPen(Qt::black, 2.0));
    painter.drawEllipse(centre, outer, outer);
    painter.drawLine(QPointF(centre.x() - outer, centre.y()), QPointF(centre.x() + outer, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - outer), QPointF(centre.x(), centre.y() + outer));
    painter.drawText(QRectF(0, 0, size, size * 0.08), Qt::AlignCenter, QStringLiteral("RD"));
    painter.drawText(QRectF(size * 0.92, 0, size * 0.08, size), Qt::AlignCenter, QStringLiteral("TD"));
    return picture;
}

QPixmap crystalPicture(int size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A cube in oblique projection, turned about the normal as in a rotated-cube texture.
    const double edge = size * 0.42;
    const QPointF front(size * 0.24, size * 0.36);
    // At size 200 the edge is 84, and the back corners are shifted by (37.8, -29.4).
    const QPointF depth(edge * 0.45, -edge * 0.35);
    const QPointF a = front, b = front + QPointF(edge, 0), c = b + QPointF(0, edge),
                  d = a + QPointF(0, edge);
    const QPointF e = a + depth, f = b + depth, g = c + depth;

    painter.setPen(QPen(Qt::black, 2.0));
    painter.setBrush(QColor(180, 200, 255));
    painter.drawPolygon(QPolygonF({a, b, c, d}));
    painter.setBrush(QColor(140, 170, 240));
    painter.drawPolygon(QPolygonF({a, e, f, b}));
    painter.setBrush(QColor(100, 140, 220));
    painter.drawPolygon(QPolygonF({b, f, g, c}));

    // The octahedral plane (111) cut through the cube.
    painter.setBrush(QColor(255, 80, 80, 120));
    // Joins the bottom-left front corner, the top-right front corner and the top-left back corner,
    // drawn translucent over the faces.
    painter.drawPolygon(QPolygonF({d, b, e}));

    painter.setPen(QPen(Qt::darkGray, 1.5, Qt::DashLine));
    const QPointF origin(size * 0.5, size * 0.95);
    painter.drawLine(origin, origin + QPointF(size * 0.4, 0));
    painter.drawLine(origin, origin + QPointF(-size * 0.4, 0));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(size * 0.78, size * 0.86, size * 0.2, size * 0.08), Qt::AlignCenter,
                     QStringLiteral("RD"));
    painter.drawText(QRectF(size * 0.02, size * 0.02, size * 0.3, size * 0.08), Qt::AlignLeft,
                     QStringLiteral("(111)"));
    return picture;
}

}  // namespace quindol
