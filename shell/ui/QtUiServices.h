#pragma once

#include "core/UiServices.h"

namespace quindol {

// The production UI service: Qt message boxes, file and print dialogs, the help viewer.
class QtUiServices final : public UiServices {
public:
    MsgAnswer message(const QString& title, const QString& text, MsgIcon icon,
                      MsgButtons buttons) override;
    void beep() override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    bool printText(const QString& text, const QString& selection) override;
    void printSetup() override;
    void showHelp(int context) override;
    void setBusyPointer(bool busy) override;

private:
    bool busy_ = false;
};

}  // namespace quindol
