#pragma once

#include <QString>
#include <QStringList>

namespace quindol {

// Where the programs of the suite and the launcher are installed: the directory of the
// Quinwork executable, set at start-up. Until then (and in tools and tests that never set
// it) programs are looked up in WorkDir alone.
void setProgramInstallationDirectory(const QString& directory);

// The directories where a command word is looked up, in this order: WorkDir, then the
// installation directory when it is another. The launcher puts them first on PATH.
QStringList ProgramDirectories();

// The launcher "Temp.pif" to start: WorkDir's own when it holds one (the build tree or a
// private copy), else the one of the installation directory; the bare name when neither has it.
QString launcherCommandLine();

}  // namespace quindol
