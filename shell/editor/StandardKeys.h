#pragma once

#include <QAction>
#include <QKeySequence>

namespace quindol {

// Gives a menu entry the platform's standard key sequence for what it does (shown in the
// menu); `fallback` serves where the platform defines none.
inline void setStandardKeys(QAction& action, QKeySequence::StandardKey key, const QKeySequence& fallback) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    action.setShortcuts(keys.isEmpty() ? QList<QKeySequence>{fallback} : keys);
}

}  // namespace quindol
