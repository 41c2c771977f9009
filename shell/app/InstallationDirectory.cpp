#include "app/InstallationDirectory.h"

#include <QCoreApplication>
#include <QDir>

namespace quindol {

QString installationDirectory() {
    const QString overridden = qEnvironmentVariable("QUINDOL_WORKDIR");
    const QString directory =
        overridden.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(overridden).absolutePath();
    return QDir::cleanPath(directory);
}

}  // namespace quindol
