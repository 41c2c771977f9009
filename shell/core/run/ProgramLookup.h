#pragma once

#include <QString>
#include <QStringList>

namespace quindol {

// The program a command word starts (its first word): the file in the first of the program
// directories (ProgramDirectories) that holds it, else the executable of that name on PATH,
// as the launcher finds it. Empty when the program is not installed anywhere it would look.
QString findProgram(const QString& commandWord);

// The program name of a command word: its first word ("DOSA2", "KESA").
QString programName(const QString& commandWord);

// What the run protocol says when a command word's program is not installed: the command
// word and the program directories it was looked for in.
QString notInstalledText(const QString& commandWord);

}  // namespace quindol
