#pragma once

#include <QString>

class QWidget;

namespace quindol {

// A save-time field check failed: warning box titled "MiscMessage", then focus to the field.
void MiscMessage(const QString& text, QWidget* field);

}  // namespace quindol
