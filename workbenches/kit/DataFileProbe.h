#pragma once

#include "core/record/DatasetRecord.h"

#include <QString>

namespace quindol::kit {

// For workbenches that read no header of their data file: proves that the file is there by
// opening it and reading its first value (a word up to the first blank, comma or line end).
bool dataFileOpens(const QString& path);

// The same on the record's DataFile as a DataFileKind reader: ErrorFlag -1 when it fails.
void probeDataFile(DatasetRecord& record);

}  // namespace quindol::kit
