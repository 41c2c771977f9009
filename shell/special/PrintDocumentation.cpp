#include "special/PrintDocumentation.h"

#include "core/ShellState.h"
#include "core/UiServices.h"

#include <QSaveFile>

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

void printDocumentation(const std::function<void(const QString& batchName)>& runBatch) {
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
