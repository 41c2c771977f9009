#include "app/SingleInstance.h"

#include <QDir>

#include <unistd.h>

namespace quindol {

QString SingleInstance::defaultLockPath() {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("Quinwork-%1.lock").arg(static_cast<qulonglong>(::getuid())));
}

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // A running instance never refreshes its lock, so age alone must never make it stale;
    // QLockFile still takes over a lock whose owning process has gone.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::acquire() { return lock_.isLocked() || lock_.tryLock(0); }

}  // namespace quindol
