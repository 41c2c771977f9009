/*
 * Answers the fake UI service's requests: each one is recorded first, then answered from the
 * scripted queues, or with the default answers when a queue is empty.
 */
#include "support/FakeUi.h"

namespace quindol::testing {

// The box is recorded and onBox is called before an answer is taken. With no queued answer, Yes/No
// and Yes/No/Cancel boxes answer Yes and all others answer Ok.
MsgAnswer FakeUi::message(const QString& title, const QString& text, MsgIcon icon,
                          MsgButtons buttons) {
    boxes.append({title, text, icon, buttons});
    if (onBox) onBox(boxes.constLast());
    if (!answers.isEmpty()) return answers.dequeue();
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::Ok;
}

// An empty queue and a queued nullopt both cancel the dialog.
std::optional<QString> FakeUi::openFileName(const FileDialogRequest& request) {
    fileRequests.append(request);
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<QString> FakeUi::saveFileName(const FileDialogRequest& request) {
    fileRequests.append(request);
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

bool FakeUi::printText(const QString& text, const QString& selection) {
    // Nothing is recorded when printAccepted is false. The selection is recorded only when that
    // choice is set and the selection is non-empty; otherwise the whole text is recorded.
    if (printAccepted) printed.append(printSelectionChosen && !selection.isEmpty() ? selection : text);
    return printAccepted;
}

}  // namespace quindol::testing
