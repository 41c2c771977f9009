#include "special/WorkDirFiles.h"

#include "core/ShellState.h"

#include <QDir>
#include <QFile>

namespace quindol {

int deleteWorkDirFiles(const QStringList& patterns) {
    const QDir dir(shell().WorkDir);
    int deleted = 0;
    // Without QDir::CaseSensitive the name filters ignore case.
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System))
        if (QFile::remove(dir.filePath(name))) ++deleted;
    return deleted;
}

}  // namespace quindol
