#pragma once

#include "core/UiServices.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>
#include <optional>

namespace quindol::testing {

// A scripted UI service: records every request and answers from queues.
// Unanswered message boxes answer Ok (or Yes for Yes/No); unanswered file dialogs cancel.
class FakeUi final : public UiServices {
public:
    struct Box {
        QString title;
        QString text;
        MsgIcon icon;
        MsgButtons buttons;
    };

    FakeUi() { setUi(this); }
    ~FakeUi() override { setUi(nullptr); }
    FakeUi(const FakeUi&) = delete;
    FakeUi& operator=(const FakeUi&) = delete;

    // Scripting.
    void answerNext(MsgAnswer answer) { answers.enqueue(answer); }
    void chooseFile(const QString& path) { files.enqueue(path); }
    void cancelFileDialog() { files.enqueue(std::nullopt); }

    // What happened.
    QList<Box> boxes;
    QList<FileDialogRequest> fileRequests;
    QList<QString> printed;
    QList<int> helpContexts;
    int beeps = 0;
    int printSetups = 0;
    bool busy = false;
    int busyChanges = 0;
    // Called while a box is "shown" (e.g. to inspect the state at that moment).
    std::function<void(const Box&)> onBox;

    MsgAnswer message(const QString& title, const QString& text, MsgIcon icon,
                      MsgButtons buttons) override;
    void beep() override { ++beeps; }
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    bool printText(const QString& text, const QString& selection) override;
    void printSetup() override { ++printSetups; }
    void showHelp(int context) override { helpContexts.append(context); }
    void setBusyPointer(bool b) override {
        busy = b;
        ++busyChanges;
    }

    QQueue<MsgAnswer> answers;
    QQueue<std::optional<QString>> files;
    bool printAccepted = true;
    bool printSelectionChosen = false;  // the print dialog's "Selection" choice
};

}  // namespace quindol::testing
