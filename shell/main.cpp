/*
 * Sets up the Qt application and installs the Qt dialogs and the console launcher as the program's
 * UI and process services. It then registers the workbenches and lets StartUp show the main
 * window. The event loop runs only when begin() succeeds.
 */
#include "app/FormQUINDOL.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "core/UiServices.h"
#include "core/run/ProcessLauncher.h"
#include "registry.h"
#include "ui/ConsoleWindow.h"
#include "ui/QtUiServices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUINDOL"));

    quindol::QtUiServices services;
    // The services and the launcher live on main's stack, so they stay installed for as long as
    // the event loop runs.
    quindol::setUi(&services);
    quindol::ConsoleLauncher launcher;
    quindol::setProcessLauncher(&launcher);
    quindol::registerAllWorkbenches();

    quindol::SingleInstance instance;
    quindol::StartUp startUp(instance);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(&startUp, &quindol::StartUp::mainWindowShown, &app, [](quindol::FormQUINDOL* window) {
        QObject::connect(window, &quindol::FormQUINDOL::unloaded, qApp, [] {
            QApplication::closeAllWindows();
            QApplication::quit();
        });
    });
    // A false begin ends the program with 0 before any event loop starts.
    if (!startUp.begin()) return 0;
    return app.exec();
}
