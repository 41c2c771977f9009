#pragma once

#include "core/run/RunRecord.h"

#include <QPlainTextEdit>

namespace quindol {

// The run log of the main window: every run of the session as its console showed it, under
// a heading with the command word, the start time and the outcome; newest at the bottom.
// Read-only, in the fixed-width font; lines a program marks as errors stand out.
class RunLogView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RunLogView(QWidget* parent = nullptr);

    // Appends a run; a RUN.LOG problem follows it. Returns the line number (block) of the
    // run's first error line, or -1 when it holds none.
    int append(const RunRecord& record, const QString& fileProblem = {});

    // Moves the cursor to a line and scrolls it into view.
    void showLine(int block);
};

}  // namespace quindol
