#pragma once

#include "core/run/ProcessLauncher.h"

#include <QString>

namespace quindol {

// Turns a command line of the run protocol into a program and its arguments, the way the
// launcher expects it here: a command line that names an existing file (spaces and all) is
// that file; otherwise the first word is the program, found in `currentDir` before PATH.
// Batch files (".BAT") and the launcher shortcut (".pif") are shell scripts run by /bin/sh,
// so they need no execute permission.
ProcessCommand resolveCommandLine(const QString& commandLine, const QString& currentDir);

}  // namespace quindol
