#pragma once

#include "core/run/ProcessLauncher.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace quindol {

// How a run of the run protocol ended: the program reported success in its status file; it
// ran but left no success (the "was aborted." box); or it could not be run at all.
enum class RunOutcome { Success, Aborted, Failed };

// One run as the run log keeps it: the command word, when it started, its outcome and the
// transcript its console showed.
struct RunRecord {
    QString commandWord;
    QDateTime started;
    RunOutcome outcome = RunOutcome::Failed;
    ProcessEnd end;
    QString note;  // why the run failed outside the program (not installed, unwritable file)
};

// "success, exit status 0", "aborted, ended by a signal", "failed, not started" ...
QString outcomeText(const RunRecord& record);

// The heading line of a run: "==== KESA  2026-12-15 06:10:03  success, exit status 0".
QString runHeading(const RunRecord& record);
inline const QString kRunHeadingMark = QStringLiteral("==== ");

// The heading, the transcript and the note, each line ended by a line break.
QString runEntry(const RunRecord& record);

// Lines a program marks as errors: those holding the upper-case word ERROR or INVALID
// ("ERROR READING ORIENTATION", "*** INVALID FILE NAME").
bool isErrorLine(const QString& line);
QStringList errorLines(const QString& text);

}  // namespace quindol
