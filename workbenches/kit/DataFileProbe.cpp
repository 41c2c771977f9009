#include "kit/DataFileProbe.h"

#include "core/ShellState.h"

#include <QFile>

namespace quindol::kit {

bool dataFileOpens(const QString& path) {
    QFile file(path.trimmed());
    if (path.trimmed().isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    // An empty file has no first value to read.
    return !file.read(1).isEmpty();
}

void probeDataFile(DatasetRecord& record) { shell().ErrorFlag = dataFileOpens(record.DataFile) ? 0 : -1; }

}  // namespace quindol::kit
