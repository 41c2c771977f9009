#include "core/files/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quindol {

namespace {
constexpr qint64 kCopyChunk = 1 << 20;
}  // namespace

WholeFileWriter::WholeFileWriter(const QString& path, InPlaceFallback fallback)
    : file_(std::make_unique<QSaveFile>(path)) {
    file_->setDirectWriteFallback(fallback == InPlaceFallback::Allowed);
    if (path.isEmpty())
        error_ = QStringLiteral("Path not found");
    // Unbuffered: every write reaches the file at once, so a short one is seen here.
    else if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file_->errorString());
}

WholeFileWriter::~WholeFileWriter() { discard(); }

void WholeFileWriter::fail(const QString& problem) {
    // The message names the file, so a box about it tells the user which one (and where).
    if (ok()) error_ = (problem.isEmpty() ? QStringLiteral("Disk full") : problem) + QStringLiteral(": ") + file_->fileName();
    discard();
}

bool WholeFileWriter::write(const QByteArray& bytes) {
    // A write that runs out of room may take part of the bytes; the next attempt says why.
    for (qsizetype done = 0; ok() && done < bytes.size();) {
        const qint64 written = file_->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) fail(file_->errorString());
        else done += written;
    }
    return ok();
}

bool WholeFileWriter::commit() {
    if (!ok()) return false;
    if (!file_->commit()) fail(file_->errorString());
    return ok();
}

void WholeFileWriter::discard() {
    if (file_->isOpen()) file_->cancelWriting(), file_->commit();  // removes the temporary file
}

QString writeWholeFile(const QString& path, const QByteArray& bytes, InPlaceFallback fallback) {
    WholeFileWriter file(path, fallback);
    file.write(bytes);
    file.commit();
    return file.error();
}

QString copyWholeFile(const QString& from, const QString& to) {
    const QFileInfo source(from);
    if (!source.exists() || !source.isFile()) return QStringLiteral("File not found: ") + from;
    const QFileInfo target(to);
    if (target.exists() && target.canonicalFilePath() == source.canonicalFilePath()) return {};

    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString() + QStringLiteral(": ") + from;
    WholeFileWriter out(to);
    while (out.ok() && !in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (in.error() != QFileDevice::NoError) return in.errorString() + QStringLiteral(": ") + from;
        out.write(chunk);
    }
    if (!out.commit()) return out.error() + QStringLiteral(": ") + to;
    return {};
}

}  // namespace quindol
