#pragma once

#include <QString>
#include <optional>

namespace quindol {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// What a file chooser asks for. `filter` uses the "Text (*.txt)|*.txt" pairs of the
// workbenches converted to Qt's "Text (*.txt);;All (*)" form by the caller.
struct FileDialogRequest {
    QString title;
    QString filter;         // Qt name filters separated by ";;"
    int filterIndex = 1;    // 1-based, as the workbenches count
    QString initialDir;
    QString fileName;       // proposed name (save dialogs)
    bool mustExist = true;  // open dialogs: file and path must exist
    bool confirmOverwrite = false;  // save dialogs
};

// Every message box, beep, file or print dialog, help request and pointer change of
// Quinwork goes through this interface. Production shows Qt dialogs; tests install a
// scripted fake that records each request and answers from a queue.
class UiServices {
public:
    virtual ~UiServices() = default;

    virtual MsgAnswer message(const QString& title, const QString& text, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    virtual void beep() = 0;

    // Empty result: the user cancelled.
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;

    // Shows the print dialog (offering "Selection" when `selection` is not empty) and prints
    // the selection when the user chose it, else `text`, once per chosen copy, with the busy
    // pointer while printing. False when cancelled.
    virtual bool printText(const QString& text, const QString& selection) = 0;
    virtual void printSetup() = 0;

    // Opens the help viewer at a context number.
    virtual void showHelp(int context) = 0;

    // Hourglass (busy) or normal mouse pointer.
    virtual void setBusyPointer(bool busy) = 0;
};

// The installed service. Quinwork installs the Qt one at start-up; tests install a fake.
UiServices& ui();
void setUi(UiServices* services);

}  // namespace quindol
