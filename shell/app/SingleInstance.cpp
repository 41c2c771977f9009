#include "app/SingleInstance.h"

#include <QDir>

#include <unistd.h>

namespace quindol {

QString SingleInstance::lockPathFor(const QString& workDir) {
    return QDir(workDir).filePath(QStringLiteral(".Quinwork-%1.lock").arg(static_cast<qulonglong>(::getuid())));
}

SingleInstance::SingleInstance(const QString& lockPath) : path_(lockPath) {}

bool SingleInstance::acquire(const QString& workDir) {
    if (!lock_) {
        if (path_.isEmpty()) path_ = lockPathFor(workDir);
        lock_ = std::make_unique<QLockFile>(path_);
        // A running instance never refreshes its lock, so age alone must never make it stale;
        // QLockFile still takes over a lock whose owning process has gone.
        lock_->setStaleLockTime(0);
    }
    if (lock_->isLocked() || lock_->tryLock(0)) return true;
    if (lock_->error() == QLockFile::LockFailedError) return false;
    problem_ = QStringLiteral("Cannot make the lock file ") + path_ +
               QStringLiteral(", so a second QUINDOL would not be refused");
    return true;
}

QString SingleInstance::problem() const { return problem_; }

}  // namespace quindol
