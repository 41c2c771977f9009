/*
 * Implements the UI services with Qt widgets: message boxes, file dialogs, printing, page set-up,
 * help and the busy pointer. Dialogs are parented to the active window. Printing and page set-up
 * share one printer that lives for the whole program, so settings made in set-up carry into later
 * print requests. Small converters map the services' icon, button and answer values to QMessageBox
 * values and back.
 */
#include "ui/QtUiServices.h"

#include "help/HelpViewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace quindol {

namespace {

QPrinter& sharedPrinter() {
    static QPrinter printer;  // keeps the print set-up between requests
    return printer;
}

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    // MsgIcon::None ends up here and gets no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
    }
    // MsgButtons::Ok gets a single OK button.
    return QMessageBox::Ok;
}

MsgAnswer fromQtButton(int button) {
    switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    // Any button not listed, including Ok, maps to MsgAnswer::Ok.
    default: return MsgAnswer::Ok;
    }
}

QFileDialog* makeFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(QApplication::activeWindow(), request.title, request.initialDir,
                                   request.filter);
    dialog->setAcceptMode(mode);
    // Qt's own dialog is used, so the filter and file selection below apply the same way on every
    // platform.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // Only an open request with mustExist insists on an existing file; a save request always
    // accepts new names.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen && request.mustExist
                            ? QFileDialog::ExistingFile
                            : QFileDialog::AnyFile);
    const QStringList filters = dialog->nameFilters();
    // filterIndex counts from 1: a value of 2 selects the second filter, while 0 or an index out
    // of range keeps the dialog's default.
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size()) dialog->selectNameFilter(filters.at(index));
    if (!request.fileName.isEmpty()) dialog->selectFile(request.fileName);
    return dialog;
}

// Takes ownership of the dialog and deletes it. Returns the first selected file, or nothing when
// the dialog was cancelled.
std::optional<QString> runFileDialog(QFileDialog* dialog) {
    std::optional<QString> chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    delete dialog;
    return chosen;
}

}  // namespace

MsgAnswer QtUiServices::message(const QString& title, const QString& text, MsgIcon icon,
                                MsgButtons buttons) {
    QMessageBox box(toQtIcon(icon), title, text, toQtButtons(buttons), QApplication::activeWindow());
    // Every question of the system defaults to its safe answer (Cancel, No).
    if (buttons == MsgButtons::OkCancel) box.setDefaultButton(QMessageBox::Cancel);
    if (buttons == MsgButtons::YesNo) box.setDefaultButton(QMessageBox::No);
    return fromQtButton(box.exec());
}

void QtUiServices::beep() { QApplication::beep(); }

std::optional<QString> QtUiServices::openFileName(const FileDialogRequest& request) {
    return runFileDialog(makeFileDialog(request, QFileDialog::AcceptOpen));
}

std::optional<QString> QtUiServices::saveFileName(const FileDialogRequest& request) {
    return runFileDialog(makeFileDialog(request, QFileDialog::AcceptSave));
}

bool QtUiServices::printText(const QString& text, const QString& selection) {
    QPrinter& printer = sharedPrinter();
    // Copies and range are reset before each dialog, so only the printer and page settings carry
    // over from an earlier request.
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The Selection choice is offered only when there is selected text to print.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !selection.isEmpty());
    if (dialog.exec() != QDialog::Accepted) return false;
    const bool onlySelection = printer.printRange() == QPrinter::Selection;
    // One document per copy, as the printer may not collate plain text itself.
    const int copies = qMax(1, printer.copyCount());
    // The count is set back to 1 so that each print call makes one copy: a choice of 3 prints the
    // document three times.
    printer.setCopyCount(1);
    setBusyPointer(true);
    // Built from a string, the document holds plain text, not markup.
    QTextDocument document(onlySelection ? selection : text);
    for (int copy = 0; copy < copies; ++copy) document.print(&printer);
    setBusyPointer(false);
    return true;
}

void QtUiServices::printSetup() {
    QPageSetupDialog dialog(&sharedPrinter(), QApplication::activeWindow());
    dialog.exec();
}

void QtUiServices::showHelp(int context) { openHelpViewer(context); }

void QtUiServices::setBusyPointer(bool busy) {
    // Repeated calls with the same state do nothing, so the override cursor is pushed at most once
    // and restored once.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace quindol
