#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quindol {

// The plotting workbenches keep values (file maxima and minima, plot limits, contour levels and
// cutoffs) in hundredths of multiples of a random distribution, as their files do, while the
// plots are labelled in m.r.d.: every box of such a value says so beside it.
inline QString hundredthsUnit() { return QStringLiteral("(1/100 m.r.d.)"); }

// The unit as a label named `name`.
QLabel* hundredthsLabel(QWidget* parent, const QString& name);

}  // namespace quindol
