/*
 * Deletes leftover PostScript plots in the work directory, one extension at a time. For each
 * extension, deletion happens only when the program's own plot file with that extension exists.
 */
#include "kit/OldPlots.h"

#include "core/ShellState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quindol::kit {

void removeOldPlots(const QString& code) {
    const QDir work(shell().WorkDir);
    for (const QString extension : {QStringLiteral("EPS"), QStringLiteral("PS")}) {
        if (!QFileInfo::exists(work.filePath(code + u'.' + extension))) continue;
        for (const QString& name : work.entryList({QStringLiteral("*.") + extension}, QDir::Files))
            QFile::remove(work.filePath(name));
    }
}

}  // namespace quindol::kit
