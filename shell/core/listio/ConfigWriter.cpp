/*
 * Builds each statement as bytes in a buffer and hands finished lines to the whole-file writer. A
 * refused text discards the pending file and sets error_, so ok() turns false, later lines are
 * skipped, and close() never commits.
 */
#include "core/listio/ConfigWriter.h"

#include "core/listio/ConfigText.h"
#include "core/listio/PlainNumber.h"

namespace quindol {

ConfigWriter::ConfigWriter(const QString& path) : file_(path) {}

ConfigWriter::~ConfigWriter() { close(); }

void ConfigWriter::headerLine() { line(std::int32_t{0}, std::int32_t{200}); }

void ConfigWriter::append(QByteArray& text, float v) { separate(text), text += plainNumber(v).toLatin1(); }
void ConfigWriter::append(QByteArray& text, double v) { separate(text), text += plainNumber(v).toLatin1(); }

void ConfigWriter::append(QByteArray& text, const QString& path) {
    refuse(unwritableTextMessage(QStringLiteral("The path"), path));
    separate(text);
    if (pathNeedsQuotes(path))
        text += '"' + path.toUtf8() + '"';
    else
        text += path.toUtf8();
}

void ConfigWriter::append(QByteArray& text, const WholeLine& item) {
    QString line = item.text;
    // Quotes are stripped only for the check, because a whole line is read back with them; the
    // text written is the unstripped item.text.
    line.remove(QLatin1Char('"'));  // a whole line is read up to its end, quotes and all
    refuse(unwritableTextMessage(QStringLiteral("The line"), line));
    separate(text), text += item.text.toLatin1();
}

void ConfigWriter::appendQuoted(QByteArray& text, const QString& value, const QString& what) {
    refuse(unwritableTextMessage(what, value));
    separate(text), text += '"' + value.toLatin1() + '"';
}

void ConfigWriter::refuse(const QString& problem) {
    // Only the first problem is kept, and a file failure that came earlier stays the reported one.
    if (problem.isEmpty() || !ok()) return;
    error_ = problem;
    file_.discard();
}

void ConfigWriter::writeLine(const QByteArray& text) {
    if (ok()) file_.write(text + '\n');
}

bool ConfigWriter::close() {
    // A second close returns the earlier outcome without committing again, which makes the
    // destructor's close harmless after an explicit one.
    if (closed_) return ok();
    closed_ = true;
    if (ok()) file_.commit();
    return ok();
}

}  // namespace quindol
