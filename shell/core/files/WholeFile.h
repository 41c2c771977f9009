#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

namespace quindol {

// Files the system writes are written whole or not at all: the bytes go to a temporary file in
// the same directory, which is renamed over the old file only once all of them are written, so
// an interrupted write (a full disk, a crash, a kill) leaves the old file as it was. A symbolic
// link at the path is followed: its target is replaced.

// Whether a file may be rewritten in place when its directory takes no temporary file (a
// writable file in a read-only directory). Only the editor allows it, for the user's own files.
enum class InPlaceFallback { No, Allowed };

// The writer behind the functions below, for files written piece by piece. Nothing replaces
// the old file until commit(); a writer destroyed without it leaves the old file untouched.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path, InPlaceFallback fallback = InPlaceFallback::No);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }  // the first problem, naming the file

    // Appends all of `bytes`; false (with error()) when they could not all be written.
    bool write(const QByteArray& bytes);
    // Replaces the old file by the complete new one; false (with error()) when anything failed,
    // the old file then being left as it was.
    bool commit();
    // Gives the new file up: the old one stays.
    void discard();

private:
    void fail(const QString& problem);

    std::unique_ptr<QSaveFile> file_;
    QString error_;
};

// Writes `bytes` as the whole file. Empty on success, otherwise the problem.
QString writeWholeFile(const QString& path, const QByteArray& bytes,
                       InPlaceFallback fallback = InPlaceFallback::No);

// Copies `from` over `to` the same way. Copying a file onto itself leaves it as it is.
// Empty on success, otherwise the problem naming the file concerned.
QString copyWholeFile(const QString& from, const QString& to);

}  // namespace quindol
