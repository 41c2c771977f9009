#pragma once

#include <QString>

namespace quindol {

// Makes `directory` when it is missing, with the parents it needs; the directory itself is
// made accessible to the user alone (mode 0700). Empty on success, else a message that
// names the directory.
QString makePrivateDirectory(const QString& directory);

}  // namespace quindol
