/*
 * Drives a line-by-line description of a configuration file through either a ConfigWriter or a
 * ListReader, chosen by the factory that made the object. The first error is kept in error_, and
 * every step asks ok() first, so after one failure the rest of a description does nothing. finish
 * closes the file, and after it only the stored error counts.
 */
#include "kit/ConfigLines.h"

namespace quindol::kit {

ConfigLines::ConfigLines(Direction direction) : direction_(direction) {}
ConfigLines::ConfigLines(ConfigLines&&) noexcept = default;
ConfigLines& ConfigLines::operator=(ConfigLines&&) noexcept = default;
ConfigLines::~ConfigLines() = default;

ConfigLines ConfigLines::writing(const QString& path) {
    ConfigLines lines(Direction::Write);
    lines.writer_ = std::make_unique<ConfigWriter>(path);
    if (!lines.writer_->ok()) lines.fail(lines.writer_->error());
    return lines;
}

ConfigLines ConfigLines::reading(const QString& path) {
    ConfigLines lines(Direction::Read);
    lines.reader_ = ListReader(path);
    if (!lines.reader_.ok()) lines.fail(lines.reader_.error());
    return lines;
}

ConfigLines ConfigLines::readingBytes(const QByteArray& bytes) {
    ConfigLines lines(Direction::Read);
    lines.reader_ = ListReader::fromBytes(bytes);
    return lines;
}

bool ConfigLines::ok() const {
    if (!error_.isEmpty()) return false;
    if (finished_) return true;
    return writer_ ? writer_->ok() : reader_.ok();
}

QString ConfigLines::error() const {
    if (!error_.isEmpty() || finished_) return error_;
    return writer_ ? writer_->error() : (reader_.ok() ? QString() : reader_.error());
}

void ConfigLines::fail(const QString& description) {
    // Only the first failure is kept. An empty description becomes "File error", so error() is not
    // empty after a failure.
    if (error_.isEmpty()) error_ = description.isEmpty() ? QStringLiteral("File error") : description;
}

void ConfigLines::header() {
    if (!ok()) return;
    if (writer_) {
        writer_->headerLine();
    } else if (!reader_.headerLine()) {
        fail(reader_.error());
    }
}

// For example, count 5 with limit 3 fails and gives 0, count 0 or -2 gives 0, and count 3 gives 3.
int ConfigLines::bound(int count, int limit) {
    if (!ok()) return 0;
    if (count > limit) {
        fail(QStringLiteral("Subscript out of range"));
        return 0;
    }
    return count < 1 ? 0 : count;
}

bool ConfigLines::finish() {
    // A second call only reports the result; the file is not closed twice.
    if (finished_) return ok();
    if (writer_) {
        if (!writer_->close()) fail(writer_->error());
    } else {
        if (!reader_.ok()) fail(reader_.error());
        reader_.close();
    }
    finished_ = true;
    return ok();
}

QString writeConfigFile(const QString& path, const ConfigDescription& describe) {
    ConfigLines lines = ConfigLines::writing(path);
    // The description runs only when the file opened, but finish runs in every case, so the file
    // is closed.
    if (lines.ok()) describe(lines);
    lines.finish();
    return lines.error();
}

QString readConfigFile(const QString& path, const ConfigDescription& describe) {
    ConfigLines lines = ConfigLines::reading(path);
    if (lines.ok()) describe(lines);
    lines.finish();
    return lines.error();
}

}  // namespace quindol::kit
