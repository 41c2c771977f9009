/*
 * Shows the forms' open and save dialogs through ui() and writes the chosen file's absolute path
 * into a text box. Filters are built as the dialog's "Description|pattern" pairs and converted by
 * toQtNameFilters into Qt's name-filter string. Flag values become a FileDialogRequest through
 * requestForFlags. chooseExistingFile serves the three open choosers, which differ only in whether
 * the current directory moves to DataDir and DataDir is updated afterward; MiscNewFile builds its
 * save request itself.
 */
#include "forms/FileChoosers.h"

#include "core/ShellState.h"
#include "forms/ProcedureError.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

namespace quindol {

namespace {

// Common-dialog flag bits that have a counterpart in FileDialogRequest.
constexpr int kOverwritePrompt = 0x0002;
constexpr int kFileMustExist = 0x1000;

const QString kNoBox = QStringLiteral("No text box to receive the file name");

enum class Directories { UseDataDir, LeaveAlone };

// The description without a trailing "(patterns)" that the caller may have written into it.
QString descriptionWithoutPatterns(QString description) {
    // For example "CPT Files(*.cp*;*.CP*)" becomes "CPT Files". toQtNameFilters appends its own
    // pattern list, so the description would otherwise carry two. A text ending in ")" with no "("
    // is kept whole.
    description = description.trimmed();
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0) description = description.left(open).trimmed();
    }
    return description;
}

FileDialogRequest openRequest(const QString& filterPairs, const QString& initialDir) {
    FileDialogRequest request = requestForFlags(kOpenExistingFlags);
    request.title = QStringLiteral("Open");
    request.filter = toQtNameFilters(filterPairs);
    request.filterIndex = 1;
    request.initialDir = initialDir;
    return request;
}

// The open choosers: MiscChangeFile, MiscChangeFile2 and MiscChangeCPT.
void chooseExistingFile(const QString& procedure, const QString& filterPairs, QLineEdit* box,
                        Directories directories) {
    ShellState& state = shell();
    state.ErrorFlag = 0;
    if (!box) return reportProcedureError(procedure, kNoBox);

    // This path neither reads nor changes DataDir or the current directory, so an unreachable
    // DataDir does not stop it.
    if (directories == Directories::LeaveAlone) {
        const auto chosen = ui().openFileName(openRequest(filterPairs, QDir::currentPath()));
        if (chosen && !chosen->isEmpty()) box->setText(QFileInfo(*chosen).absoluteFilePath());
        return;
    }

    const QString saved = QDir::currentPath();
    // The current directory moves to DataDir for the dialog and is restored at the end. When the
    // move fails, nothing has changed, so there is nothing to restore.
    if (!QDir::setCurrent(state.DataDir)) {
        const QString missing = state.DataDir;
        // A vanished DataDir would otherwise block every later chooser of the session.
        state.DataDir = state.WorkDir;
        return reportProcedureError(procedure, QStringLiteral("Path not found: ") + missing);
    }
    const auto chosen = ui().openFileName(openRequest(filterPairs, state.DataDir));
    if (chosen && !chosen->isEmpty()) {
        const QFileInfo picked(*chosen);
        box->setText(picked.absoluteFilePath());
        // The picked file's folder becomes the starting folder of the next chooser that uses
        // DataDir.
        state.DataDir = picked.absolutePath();
    }
    QDir::setCurrent(saved);
}

}  // namespace

QString chooserFilter(const QString& typeWord, const QString& pattern) {
    return typeWord + QStringLiteral(" Files (") + pattern.toUpper() + QStringLiteral(")|") +
           pattern.toLower() + QStringLiteral("|All Files (*.*)|*.*");
}

QString cptChooserFilter() {
    return QStringLiteral(
        "CPT Files(*.cp*;*.CP*)|*.cp*;*.CP*|EUL Files(*.eul;*.EUL)|*.eul;*.EUL|All Files (*.*)|*.*");
}

QString toQtNameFilters(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Example: "Data Files (*.DAT)|*.dat|All Files (*.*)|*.*" becomes "Data Files (*.dat);;All
    // Files (*)". The description's own pattern list is dropped and the second part of each pair
    // supplies the patterns. A trailing part without a partner is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Empty parts between semicolons are skipped and the rest are trimmed, so "*.a; *.b;"
        // gives "*.a *.b".
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == u"*.*") p = QStringLiteral("*");
        }
        filters << descriptionWithoutPatterns(parts.at(i)) + QStringLiteral(" (") +
                       patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

FileDialogRequest requestForFlags(int flags) {
    FileDialogRequest request;
    // With these bits, kOpenExistingFlags (4100) gives mustExist true and confirmOverwrite false,
    // and kSaveConfirmFlags (8198) gives mustExist false and confirmOverwrite true.
    request.mustExist = (flags & kFileMustExist) != 0;
    request.confirmOverwrite = (flags & kOverwritePrompt) != 0;
    return request;
}

void MiscChangeFile(const QString& typeWord, const QString& pattern, QLineEdit* box) {
    chooseExistingFile(QStringLiteral("MiscChangeFile"), chooserFilter(typeWord, pattern), box,
                       Directories::UseDataDir);
}

void MiscChangeFile2(const QString& typeWord, const QString& pattern, QLineEdit* box) {
    chooseExistingFile(QStringLiteral("MiscChangeFile2"), chooserFilter(typeWord, pattern), box,
                       Directories::LeaveAlone);
}

void MiscChangeCPT(QLineEdit* box) {
    chooseExistingFile(QStringLiteral("MiscChangeCPT"), cptChooserFilter(), box,
                       Directories::UseDataDir);
}

void MiscNewFile(const QString& typeWord, const QString& pattern, QLineEdit* box) {
    ShellState& state = shell();
    state.ErrorFlag = 0;
    // The save chooser reports under the open chooser's name.
    if (!box) return reportProcedureError(QStringLiteral("MiscChangeFile"), kNoBox);

    const QString saved = QDir::currentPath();
    FileDialogRequest request = requestForFlags(kSaveConfirmFlags);
    request.title = QStringLiteral("Save As");
    request.filter = toQtNameFilters(chooserFilter(typeWord, pattern));
    request.filterIndex = 1;
    request.initialDir = state.DataDir;
    const auto chosen = ui().saveFileName(request);
    // Cancelling, or an empty answer, writes an empty text into the box.
    box->setText(chosen && !chosen->isEmpty() ? QFileInfo(*chosen).absoluteFilePath() : QString());
    QDir::setCurrent(saved);
}

}  // namespace quindol
