#pragma once

#include <QString>

namespace quindol::kit {

// Whether the file opens and starts with a number, as a program that reads it needs: the
// check a Default makes of a demonstration file that has no header to read.
bool startsWithNumber(const QString& path);

}  // namespace quindol::kit
