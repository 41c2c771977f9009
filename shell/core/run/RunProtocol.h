#pragma once

#include <QString>
#include <cstdint>

namespace quindol {

// The one road every computational program is started on: the command word goes into
// Temp.BAT in WorkDir, STATUS.TEX is set to 0, the launcher Temp.pif runs the batch file and
// the status read back decides success. Each sets ErrorFlag: 0 success, -1 failure.
void MiscShell(const QString& commandWord);
// Whether the last MiscShell stopped before starting anything (a missing program, a work
// directory it could not enter) and has already said why in a box of its own.
bool MiscShellStoppedBeforeStart();
void MiscSetStatus(std::int16_t value);
void MiscGetStatus(std::int16_t& value);
void ExecRun(const QString& commandLine);
void ExecRunCommand(const QString& commandLine);

// User and site batch files (WorkDir/<name>.BAT), not status-checked.
void MiscRunBatch(const QString& name);
// A terminal in WorkDir, not waited for.
void MiscShellDOS();

// The notice the harmonic workbenches show before their runs.
void MiscHarmonicNotice();

// The path up to and including the first "." of the file's own name; empty without one.
QString MiscBaseName(const QString& path);

}  // namespace quindol
