#include "kit/FirstValue.h"

#include <QFile>

namespace quindol::kit {

bool startsWithNumber(const QString& path) {
    QFile file(path.trimmed());
    if (!file.open(QIODevice::ReadOnly)) return false;
    bool ok = false;
    file.readLine().simplified().split(' ').value(0).toFloat(&ok);
    return ok;
}

}  // namespace quindol::kit
