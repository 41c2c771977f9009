#include "help/HelpTopics.h"

#include "core/ShellState.h"

#include <QDir>

namespace quindol {

// Help files live in the help folder under the work path.
QString helpDirectory() { return workPath(QStringLiteral("help")); }

QString helpTopicFile(int context) {
    // Zero and negative context numbers never have a topic.
    if (context <= 0) return {};
    const QDir dir(helpDirectory());
    // Context 16 matches "16-*.html" but not "160-…html", since the dash must follow the number;
    // with several matches the first by name is used.
    const QStringList matches =
        dir.entryList({QStringLiteral("%1-*.html").arg(context)}, QDir::Files, QDir::Name);
    return matches.isEmpty() ? QString() : dir.filePath(matches.constFirst());
}

}  // namespace quindol
