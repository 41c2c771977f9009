/*
 * Checks what is already at the path, creates the parents with default modes and then the
 * directory itself, and reports any failure as text.
 */
#include "app/PrivateDirectory.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace quindol {

namespace {

QString failure(const QString& directory, const QString& reason) {
    return QStringLiteral("Cannot create the directory ") + directory + QStringLiteral(": ") + reason;
}

}  // namespace

QString makePrivateDirectory(const QString& directory) {
    const QFileInfo info(directory);
    // An existing directory succeeds as it is, and its mode is left unchanged.
    if (info.isDir()) return {};
    if (info.exists() || info.isSymLink()) return failure(directory, QStringLiteral("a file of that name is in the way"));
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent)) return failure(directory, QStringLiteral("cannot create ") + parent);
    // EEXIST is tolerated for a directory made meanwhile; the final isDir check catches a file
    // that appeared there instead.
    if (::mkdir(QFile::encodeName(directory).constData(), 0700) != 0 && errno != EEXIST)
        return failure(directory, QString::fromLocal8Bit(std::strerror(errno)));
    return QFileInfo(directory).isDir() ? QString() : failure(directory, QStringLiteral("not a directory"));
}

}  // namespace quindol
