#pragma once

#include <QString>

namespace quindol {

// Makes `directory` current. Returns an empty string on success, else the description of
// the failure as the error boxes show it.
QString changeCurrentDirectory(const QString& directory);

// Saves the current directory in the shell's saved directory, and restores it from there.
void saveCurrentDirectory();
QString restoreSavedDirectory();

}  // namespace quindol
