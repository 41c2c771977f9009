#pragma once

#include <QLockFile>
#include <QString>

namespace quindol {

// Refuses a second running Quinwork of the same user: the first instance holds a lock file
// for as long as it runs. A lock left behind by a crashed instance is taken over.
class SingleInstance {
public:
    // The lock file of the current user, where no other user can write: the per-user runtime
    // directory ($XDG_RUNTIME_DIR) when it is set and private, else the fixed directory.
    static QString defaultLockPath();

    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    // False only when another instance holds the lock. When the lock cannot be made at all
    // the start goes on without it, and problem() says why.
    bool acquire();
    QString problem() const;

private:
    QLockFile lock_;
    QString path_;
    QString problem_;
};

}  // namespace quindol
