/*
 * Formats run records for RUN.LOG and the run log view: a heading line with the mark, the command
 * word, the start time and the outcome, then the transcript and the note, each ending in a
 * newline. It also picks out the lines marked ERROR or INVALID.
 */
#include "core/run/RunRecord.h"

#include <QRegularExpression>

namespace quindol {

namespace {

QString outcomeWord(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Success: return QStringLiteral("success");
    case RunOutcome::Aborted: return QStringLiteral("aborted");
    // Failed, and any value outside the enum, falls through to "failed".
    case RunOutcome::Failed: break;
    }
    return QStringLiteral("failed");
}

QString howItEnded(const ProcessEnd& end) {
    // Tested in this order, so a run that was both ended by the user and crashed reads as ended by
    // closing its console.
    if (!end.started) return QStringLiteral("not started");
    if (end.endedByUser) return QStringLiteral("ended by closing its console");
    if (end.crashed) return QStringLiteral("ended by a signal");
    return QStringLiteral("exit status %1").arg(end.exitCode);
}

void addLines(QString& entry, const QString& text) {
    if (text.isEmpty()) return;
    entry += text;
    if (!text.endsWith(QLatin1Char('\n'))) entry += QLatin1Char('\n');
}

}  // namespace

QString outcomeText(const RunRecord& record) {
    return outcomeWord(record.outcome) + QStringLiteral(", ") + howItEnded(record.end);
}

QString runHeading(const RunRecord& record) {
    return kRunHeadingMark + record.commandWord + QStringLiteral("  ") +
           record.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  ") +
           outcomeText(record);
}

QString runEntry(const RunRecord& record) {
    QString entry = runHeading(record) + QLatin1Char('\n');
    addLines(entry, record.end.transcript);
    addLines(entry, record.note);
    return entry;
}

bool isErrorLine(const QString& line) {
    // Word boundaries make only whole words count: "ERROR: x" matches, "ERRORS" and "INVALIDATE"
    // do not, and the match is case-sensitive.
    static const QRegularExpression marked(QStringLiteral("\\b(ERROR|INVALID)\\b"));
    return marked.match(line).hasMatch();
}

QStringList errorLines(const QString& text) {
    QStringList found;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (isErrorLine(line)) found.append(line);
    return found;
}

}  // namespace quindol
