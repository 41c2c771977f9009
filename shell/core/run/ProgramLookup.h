#pragma once

#include <QString>
#include <QStringList>

namespace quindol {

// The directories a command word's program is looked up in, in the order the launcher
// searches them before the system's PATH. Today: WorkDir, where the launcher lives.
QStringList programDirectories();

// The program a command word starts (its first word): the file in the first program
// directory that holds it, else the executable of that name on PATH. Empty when the program
// is not installed anywhere the launcher would find it.
QString findProgram(const QString& commandWord);

// The program name of a command word: its first word ("DOSA2", "KESA").
QString programName(const QString& commandWord);

// What the run protocol says when a command word's program is not installed: the command
// word and the directories it was looked for in.
QString notInstalledText(const QString& commandWord);

}  // namespace quindol
