#pragma once

#include <QObject>
#include <QPointer>

namespace quindol {

class FormQUINDOL;
class FormWELCOME;
class SingleInstance;

// The start of Quinwork: the welcome window's load (instance check, WorkDir and DataDir, the
// current directory), then, when the user continues, the main window and the set-up file.
class StartUp : public QObject {
    Q_OBJECT
public:
    explicit StartUp(SingleInstance& instance, QObject* parent = nullptr);
    ~StartUp() override;

    // Shows the welcome window. False when another instance is running: the user has been
    // told and the program should end without showing anything else.
    bool begin();

    FormWELCOME* welcomeWindow() const;  // null once it has been unloaded
    FormQUINDOL* mainWindow() const;     // null until then

signals:
    // The main window is shown and the set-up file read.
    void mainWindowShown(quindol::FormQUINDOL* window);

private:
    void showMainWindow();

    SingleInstance& instance_;
    QPointer<FormWELCOME> welcome_;
    QPointer<FormQUINDOL> main_;
};

}  // namespace quindol
