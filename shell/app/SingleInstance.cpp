#include "app/SingleInstance.h"

#include "core/ShellState.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace quindol {

namespace {

// A directory of this user that no one else may enter.
bool isPrivateDirectory(const QString& directory) {
    struct stat info {};
    if (directory.isEmpty() || ::stat(QFile::encodeName(directory).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString SingleInstance::defaultLockPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString directory = QDir::isAbsolutePath(runtime) && isPrivateDirectory(runtime) ? runtime : fixedDir();
    return QDir(directory).filePath(QStringLiteral("Quinwork-%1.lock").arg(static_cast<qulonglong>(::getuid())));
}

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath), path_(lockPath) {
    // A running instance never refreshes its lock, so age alone must never make it stale;
    // QLockFile still takes over a lock whose owning process has gone.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    if (lock_.isLocked() || lock_.tryLock(0)) return true;
    if (lock_.error() == QLockFile::LockFailedError) return false;
    problem_ = QStringLiteral("Cannot make the lock file ") + path_ +
               QStringLiteral(", so a second QUINDOL would not be refused");
    return true;
}

QString SingleInstance::problem() const { return problem_; }

}  // namespace quindol
