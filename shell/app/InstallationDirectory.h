#pragma once

#include <QString>

namespace quindol {

// The installation directory (WorkDir): the directory of the Quinwork executable, unless the
// environment variable QUINDOL_WORKDIR names another. No trailing separator.
QString installationDirectory();

}  // namespace quindol
