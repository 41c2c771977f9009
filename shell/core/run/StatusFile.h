#pragma once

#include <QString>
#include <cstdint>

namespace quindol {

inline const QString kStatusFile = QStringLiteral("STATUS.TEX");

// Writes the status file whole (a reader never sees it empty or half written): the value as its
// only line. Empty on success, else the problem (the old file is then left as it was).
QString writeStatusFile(const QString& path, std::int16_t value);

// Reads the first value of a status file as an integer (free format).
struct StatusRead {
    std::int16_t value = 0;
    QString problem;  // empty on success
};
StatusRead readStatusFile(const QString& path);

}  // namespace quindol
