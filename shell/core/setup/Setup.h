#pragma once

#include <QString>

namespace quindol {

// The set-up file SETUP.TXT in WorkDir: one line holding 0 and the factor ("0,200").
inline const QString kSetupFile = QStringLiteral("SETUP.TXT");

// Reads the factor. A missing or unreadable file is replaced by one holding 0 and 200, the
// factor becomes 200 and ErrorFlag -1 (with a beep, no message).
void MiscReadSetup();
// Rewrites the file with 0 and the current factor. On failure: beep, ErrorFlag -1, no message.
void MiscWriteSetup();

}  // namespace quindol
