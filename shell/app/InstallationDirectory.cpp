/*
 * Derives the installation directory from the running executable's location, normalised by
 * cleanPath.
 */
#include "app/InstallationDirectory.h"

#include <QCoreApplication>
#include <QDir>

namespace quindol {

QString installationDirectory() { return QDir::cleanPath(QCoreApplication::applicationDirPath()); }

}  // namespace quindol
