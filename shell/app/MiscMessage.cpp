/*
 * Warns through the shared UI services, then focuses the given field, if any.
 */
#include "app/MiscMessage.h"

#include "core/UiServices.h"

#include <QWidget>

namespace quindol {

void MiscMessage(const QString& text, QWidget* field) {
    ui().message(QStringLiteral("MiscMessage"), text, MsgIcon::Warning);
    if (field) field->setFocus(Qt::OtherFocusReason);
}

}  // namespace quindol
