#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace quindol {

// Refuses a second running Quinwork of the same user on the same work directory: the first
// instance holds a lock file in that directory for as long as it runs. A lock left behind by a
// crashed instance is taken over.
class SingleInstance {
public:
    // The lock file of the current user on `workDir`: a hidden file in it. The work directory
    // decides, not the environment of the start (two starts with different runtime
    // directories still meet there).
    static QString lockPathFor(const QString& workDir);

    // Without a path, the lock is the one of the work directory that acquire() is given.
    explicit SingleInstance(const QString& lockPath = QString());
    // False only when another instance holds the lock. When the lock cannot be made at all
    // the start goes on without it, and problem() says why.
    bool acquire(const QString& workDir = QString());
    QString problem() const;

private:
    std::unique_ptr<QLockFile> lock_;
    QString path_;
    QString problem_;
};

}  // namespace quindol
