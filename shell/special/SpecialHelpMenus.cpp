/*
 * Fills the Special and Help menus of the main window. Each entry is a QAction with a fixed object
 * name, connected with the menu as its context object, so the connection goes away with the menu.
 * The entries delete files in WorkDir, run batch files through MiscRunBatch, open windows parented
 * to the main window, or open help topics by context number.
 */
#include "app/FormABOUT.h"
#include "app/FormQUINDOL.h"
#include "core/UiServices.h"
#include "core/run/RunProtocol.h"
#include "special/FormLocal.h"
#include "special/PrintDocumentation.h"
#include "special/WorkDirFiles.h"

#include <QAction>
#include <QMenu>

namespace quindol {

namespace {

const QString kTitle = QStringLiteral("QUINDOL");

template <typename Slot>
QAction* addEntry(QMenu& menu, const char* objectName, const char* caption, Slot&& slot) {
    QAction* action = menu.addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(objectName));
    // The menu, not the action, is the context, so the slot stops being called once the menu is
    // destroyed.
    QObject::connect(action, &QAction::triggered, &menu, std::forward<Slot>(slot));
    return action;
}

void showKirnabNotice() {
    // The beep comes before the box, so it sounds as the notice appears.
    ui().beep();
    ui().message(kTitle,
                 QStringLiteral("KIRNAB is not contained in this version.\n"
                                "Progress on KIRNAB, the program for individual orientations, is "
                                "announced with each new release of QUINDOL: see the release "
                                "notes that come with the installation."),
                 MsgIcon::Warning);
}

void uninstall() {
    // Only OK deletes anything. The box defaults to Cancel, so pressing Enter keeps everything.
    if (ui().message(kTitle, QStringLiteral("Are you sure you want to uninstall QUINDOL?"),
                     MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // Uninstalling removes only the configuration files and STATUS.TEX; every other file in
    // WorkDir stays.
    deleteWorkDirFiles({QStringLiteral("*.CFG"), QStringLiteral("STATUS.TEX")});
}

}  // namespace

void buildSpecialMenu(FormQUINDOL& window, QMenu& menu) {
    addEntry(menu, "MenuReinitialize", "&Reinitialize (Delete all CFG files)",
             [] { deleteWorkDirFiles({QStringLiteral("*.CFG")}); });
    addEntry(menu, "MenuDelete", "&Delete all INP files",
             [] { deleteWorkDirFiles({QStringLiteral("*.INP")}); });
    addEntry(menu, "MenuShelltoDOS", "Shell to &DOS", [] { MiscShellDOS(); });
    addEntry(menu, "MenuKIRNAB", "&KIRNAB (Individual orientations)", showKirnabNotice);
    // The window is captured by reference, so the menu must not outlive the main window.
    addEntry(menu, "MenuLocal", "&Local (link to local programs)",
             [&window] { showLocalPrograms(&window); });
    addEntry(menu, "MenuGimso", "&GIMSO (start GIMSO)",
             [] { MiscRunBatch(QStringLiteral("GIMSO1")); });
}

void buildHelpMenu(FormQUINDOL& window, QMenu& menu) {
    addEntry(menu, "MenuHelpAbout", "&About", [&window] { showAboutWindow(&window); });
    addEntry(menu, "MenuAboutUninstall", "&Uninstall", uninstall);
    menu.addSeparator()->setObjectName(QStringLiteral("MenuAboutSeparator1"));
    addEntry(menu, "MenuPrint", "&Print Documentation (HP LJ only)", [] {
        // The runner is handed in so that printDocumentation runs PCL through MiscRunBatch like
        // the other batch entries.
        printDocumentation([](const QString& name) { MiscRunBatch(name); });
    });
    // Help Contents and Help on Help both open context 1; Main Window opens 16, the context
    // FormLocal also sets.
    addEntry(menu, "MenuHelpHelpContents", "Help &Contents", [] { ui().showHelp(1); });
    addEntry(menu, "MenuHelpHelpOnMainWindow", "Help on &Main Window", [] { ui().showHelp(16); });
    addEntry(menu, "MenuHelpHelponHelp", "&Help on Help", [] { ui().showHelp(1); });
}

}  // namespace quindol
