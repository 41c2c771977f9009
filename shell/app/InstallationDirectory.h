#pragma once

#include <QString>

namespace quindol {

// The installation directory: the directory of the Quinwork executable, where the programs,
// the launcher, the help topics and the data that come with QUINDOL are installed.
// No trailing separator.
QString installationDirectory();

}  // namespace quindol
