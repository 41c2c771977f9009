#pragma once

#include "core/run/RunRecord.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace quindol {

inline const QString kRunLogFile = QStringLiteral("RUN.LOG");
// RUN.LOG keeps about this many bytes: the newest runs, whole where they fit.
constexpr qint64 kRunLogLimit = 1024 * 1024;

// The runs of this session, newest last. Each run is also appended to RUN.LOG in WorkDir;
// the main window's run log view listens to `added`.
class RunLog : public QObject {
    Q_OBJECT
public:
    void add(const RunRecord& record);
    // Lines about the last run that come after it ended (the copies its workbench made):
    // they join its note, follow it in RUN.LOG and in the view. Nothing without a run.
    void addNote(const QString& lines);
    const QList<RunRecord>& session() const { return session_; }
    void clearSession() { session_.clear(); }

signals:
    // `fileProblem`: why RUN.LOG could not be written (naming it), empty when it was.
    void added(const quindol::RunRecord& record, const QString& fileProblem);
    void noted(const QString& lines, const QString& fileProblem);

private:
    QList<RunRecord> session_;
};

RunLog& runLog();

// Appends `entry` to the log file at `path`, keeping only its newest part when it grows past
// `limit` bytes (cut before a run's heading where one lies in the part kept, else at a line).
// The file is rewritten under a temporary name and renamed, so an interrupted write leaves
// the old log whole. Empty on success, else the problem naming the file.
QString appendToRunLogFile(const QString& path, const QString& entry, qint64 limit = kRunLogLimit);

// The newest part of a log of at most `limit` bytes, cut as above.
QByteArray newestPart(const QByteArray& log, qint64 limit);

}  // namespace quindol
