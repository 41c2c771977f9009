#pragma once

#include "core/run/RunRecord.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace quindol {

// The run log of the main window: every run of the session as its console showed it, under
// a heading with the command word, the start time and the outcome; newest at the bottom.
// Read-only, in the fixed-width font; lines a program marks as errors stand out.
class RunLogView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RunLogView(QWidget* parent = nullptr);

    // Appends a run; a RUN.LOG problem follows it. True when the run holds an error line
    // (or the problem), which showLastError() then brings into view.
    bool append(const RunRecord& record, const QString& fileProblem = {});
    // Lines about the last run appended after it (RunLog::addNote); a RUN.LOG problem follows.
    void appendNote(const QString& lines, const QString& fileProblem = {});

    // Moves the cursor to the first error line of the last run appended and centres it.
    void showLastError();

private:
    QTextCursor lastError_;  // follows its line while old lines are dropped
};

}  // namespace quindol
