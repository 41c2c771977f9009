/*
 * Keeps the session's runs in memory and mirrors each run, and each later note, into RUN.LOG in
 * WorkDir. A file problem is reported through the signals rather than stopping anything. The whole
 * file is read, appended to, cut to its newest part and written back.
 */
#include "core/run/RunLog.h"

#include "core/ShellState.h"

#include <QFile>
#include <QSaveFile>

namespace quindol {

void RunLog::add(const RunRecord& record) {
    session_.append(record);
    const QString problem = appendToRunLogFile(workPath(kRunLogFile), runEntry(record));
    emit added(record, problem);
}

void RunLog::addNote(const QString& lines) {
    if (session_.isEmpty() || lines.isEmpty()) return;
    QString& note = session_.last().note;
    if (!note.isEmpty() && !note.endsWith(QLatin1Char('\n'))) note += QLatin1Char('\n');
    note += lines;
    // The note in memory gains no final newline, but the file entry does, so the next heading
    // starts on a line of its own.
    const QString entry = lines.endsWith(QLatin1Char('\n')) ? lines : lines + QLatin1Char('\n');
    const QString problem = appendToRunLogFile(workPath(kRunLogFile), entry);
    emit noted(lines, problem);
}

RunLog& runLog() {
    static RunLog log;
    return log;
}

QByteArray newestPart(const QByteArray& log, qint64 limit) {
    if (log.size() <= limit) return log;
    const qsizetype cut = log.size() - limit;
    const QByteArray heading = '\n' + kRunHeadingMark.toUtf8();
    // Searching from cut-1 also finds a heading whose newline sits just before the cut; when no
    // newline lies past that point, nothing of the log is kept.
    qsizetype start = log.indexOf(heading, cut - 1);
    if (start < 0) start = log.indexOf('\n', cut - 1);
    return start < 0 ? QByteArray() : log.mid(start + 1);
}

QString appendToRunLogFile(const QString& path, const QString& entry, qint64 limit) {
    const auto problem = [&path](const QString& reason) { return path + QStringLiteral(": ") + reason; };
    QByteArray log;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) return problem(old.errorString());
        log = old.readAll();
        old.close();
        // A log without a final newline gets one, so the entry starts a new line.
        if (!log.isEmpty() && !log.endsWith('\n')) log += '\n';
    }
    log = newestPart(log + entry.toUtf8(), limit);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return problem(file.errorString());
    file.write(log);
    if (!file.commit()) return problem(file.errorString());
    return {};
}

}  // namespace quindol
