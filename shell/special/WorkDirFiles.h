#pragma once

#include <QStringList>

namespace quindol {

// Deletes the files in WorkDir whose names match any of `patterns` ("*.CFG", "STATUS.TEX"),
// ignoring case as the suite's file names always did. Silent: a file that cannot be deleted
// stays. Returns how many were deleted.
int deleteWorkDirFiles(const QStringList& patterns);

}  // namespace quindol
