/*
 * Makes the hundredths unit label, with a tooltip spelling out that 100 means 1 m.r.d.
 */
#include "acquire_convert_display/plotting/ValueUnit.h"

#include "kit/FormParts.h"

#include <QLabel>

namespace quindol {

QLabel* hundredthsLabel(QWidget* parent, const QString& name) {
    QLabel* unit = kit::label(parent, name, hundredthsUnit());
    unit->setToolTip(QStringLiteral("100 = 1 m.r.d. (multiples of a random distribution)"));
    return unit;
}

}  // namespace quindol
