/*
 * Checks, before saving, that the dataset's title and data-file path can be written into the
 * configuration file. Each text goes through unwritableTextMessage; the first that yields a
 * message stops the check with a beep, a message placed on the matching box of the visible form,
 * and ErrorFlag -1.
 */
#include "forms/WritableTexts.h"

#include "app/MiscMessage.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/listio/ConfigText.h"
#include "core/record/DatasetRecord.h"

#include <QApplication>
#include <QLineEdit>

namespace quindol {

namespace {

// The box of that name on the workbench form on screen (only one is open at a time).
QLineEdit* visibleBox(const QString& name) {
    // The active modal window is searched first, so its box wins over one of the same name on a
    // window behind it; the result is null when no visible window has the box.
    QWidgetList windows = QApplication::topLevelWidgets();
    if (QWidget* modal = QApplication::activeModalWidget()) windows.prepend(modal);
    for (QWidget* window : windows)
        if (window->isVisible())
            if (auto* box = window->findChild<QLineEdit*>(name)) return box;
    return nullptr;
}

struct WrittenText {
    QString what;
    QString text;
    QString box;
    QString advice;
};

}  // namespace

bool checkWritableTexts(const DatasetRecord& record) {
    // The title is checked before the path, and only the first failing text is reported.
    const WrittenText texts[] = {
        {QStringLiteral("The title"), record.Title.text(), QStringLiteral("TextTitle"),
         QStringLiteral("Remove it from the title.")},
        {QStringLiteral("The data file's path"), record.DataFile, QStringLiteral("TextDataFile"),
         QStringLiteral("Rename the file or choose another.")},
    };
    for (const WrittenText& written : texts) {
        // An empty message means the text can be written.
        const QString problem = unwritableTextMessage(written.what, written.text);
        if (problem.isEmpty()) continue;
        ui().beep();
        MiscMessage(problem + QLatin1Char('\n') + written.advice, visibleBox(written.box));
        shell().ErrorFlag = -1;
        return false;
    }
    return true;
}

}  // namespace quindol
