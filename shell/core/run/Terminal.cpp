/*
 * Picks a terminal program by searching the executable path for $TERMINAL, then for a fixed list
 * of common terminals, in that order.
 */
#include "core/run/Terminal.h"

#include <QStandardPaths>

namespace quindol {

std::optional<ProcessCommand> terminalCommand() {
    QStringList candidates;
    const QString chosen = qEnvironmentVariable("TERMINAL").trimmed();
    // A $TERMINAL of only spaces counts as unset.
    if (!chosen.isEmpty()) candidates << chosen;
    candidates << QStringLiteral("x-terminal-emulator") << QStringLiteral("gnome-terminal")
               << QStringLiteral("konsole") << QStringLiteral("xfce4-terminal")
               << QStringLiteral("lxterminal") << QStringLiteral("xterm");
    for (const QString& name : candidates) {
        const QString path = QStandardPaths::findExecutable(name);
        // The first name found wins; the command holds its full path and no arguments.
        if (!path.isEmpty()) return ProcessCommand{path, {}};
    }
    return std::nullopt;
}

}  // namespace quindol
