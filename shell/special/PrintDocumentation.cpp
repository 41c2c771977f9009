#include "special/PrintDocumentation.h"

#include "core/ShellState.h"
#include "core/UiServices.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace quindol {

namespace {

// Quotes a path for /bin/sh so that blanks or quotes in WorkDir stay part of the name.
QString shellQuoted(QString text) {
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

}  // namespace

QString printDocumentationCommand() {
    // "-o raw": the manual is already in the printer's language; send its bytes as they are.
    return QStringLiteral("lp -o raw ") + shellQuoted(workPath(QStringLiteral("QUINDOL.PCL")));
}

QString printDocumentationObstacle() {
    const QString manual = workPath(QStringLiteral("QUINDOL.PCL"));
    if (!QFileInfo(manual).isFile())
        return QStringLiteral("The printer-ready manual %1 is not installed, so there is nothing to print.\n\n"
                              "The documentation is in the help topics (Help > Help Contents).")
            .arg(manual);
    if (QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty())
        return QStringLiteral("No printing command (lp) is installed, so the manual %1 cannot be sent to "
                              "a printer.")
            .arg(manual);
    return {};
}

void printDocumentation(const std::function<void(const QString& batchName)>& runBatch) {
    // Said here, not left to the run log: the batch file would only fail there.
    if (const QString obstacle = printDocumentationObstacle(); !obstacle.isEmpty()) {
        ui().message(QStringLiteral("MenuPrint"), obstacle, MsgIcon::Warning);
        return;
    }
    QSaveFile batch(workPath(QStringLiteral("PCL.BAT")));
    const bool written = batch.open(QIODevice::WriteOnly) &&
                         batch.write((printDocumentationCommand() + QLatin1Char('\n')).toUtf8()) >= 0 &&
                         batch.commit();
    if (!written) {
        ui().message(QStringLiteral("MenuPrint"),
                     QStringLiteral("Cannot write ") + batch.fileName() + QStringLiteral(": ") +
                         batch.errorString(),
                     MsgIcon::Critical);
        return;
    }
    runBatch(QStringLiteral("PCL"));
}

}  // namespace quindol
