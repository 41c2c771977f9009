#pragma once

#include <QString>
#include <cstdint>

namespace quindol {

// The shell-wide state that lives from start-up to the end of the program.
// Workbench modules keep their own records; only these values are shared.
struct ShellState {
    QString WorkDir;              // installation directory, no trailing separator
    QString DataDir;              // where the file choosers start; the choosers update it
    std::int16_t ErrorFlag = 0;   // 0 = the last procedure succeeded, -1 = it failed
    std::int16_t FixedStatusFlag = 0;  // non-zero: the next status read uses the fixed directory
    float Factor = 100.0f;        // Settings > Factor, persisted in SETUP.TXT
    std::int16_t TextChangedFlag = 0;  // set when the editor's text changes
    QString OutputMessage;        // "Output files: " report of the last run
    QString SavedDirectory;       // current directory saved while a launcher runs
};

// The one instance. Tests reset it with `shell() = ShellState{}`.
ShellState& shell();

// Joins a file name to WorkDir.
QString workPath(const QString& fileName);

// The agreed fixed directory shared with the harmonic programs:
// $QUINDOL_FIXED_DIR when set, else $HOME/.quindol.
QString fixedDir();
QString fixedPath(const QString& fileName);

}  // namespace quindol
