#pragma once

#include <QLockFile>
#include <QString>

namespace quindol {

// Refuses a second running Quinwork of the same user: the first instance holds a lock file
// for as long as it runs. A lock left behind by a crashed instance is taken over.
class SingleInstance {
public:
    // The lock file of the current user in the temporary directory.
    static QString defaultLockPath();

    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    // True when no other instance is running; this one then holds the lock until destroyed.
    bool acquire();

private:
    QLockFile lock_;
};

}  // namespace quindol
