#include "app/StartUp.h"

#include "app/FormQUINDOL.h"
#include "app/FormWELCOME.h"
#include "app/InstallationDirectory.h"
#include "app/MiscCenterForm.h"
#include "app/PrivateDirectory.h"
#include "app/SingleInstance.h"
#include "app/WorkDirectory.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/run/CurrentDirectory.h"
#include "core/run/ProgramDirectories.h"
#include "core/setup/Setup.h"

namespace quindol {

StartUp::StartUp(SingleInstance& instance, QObject* parent) : QObject(parent), instance_(instance) {}

StartUp::~StartUp() {
    delete welcome_;
    delete main_;
}

FormWELCOME* StartUp::welcomeWindow() const { return welcome_; }

FormQUINDOL* StartUp::mainWindow() const { return main_; }

bool StartUp::begin() {
    // The fixed directory shared with the harmonic programs.
    if (QString problem = makePrivateDirectory(fixedDir()); !problem.isEmpty())
        ui().message(QStringLiteral("QUINDOL"), problem, MsgIcon::Warning);

    // One instance per user and work directory: the lock is taken in the work directory, once
    // it is there (a first start makes it; two first starts at once both end up using it).
    const QString installation = installationDirectory();
    const WorkDirChoice work = chooseWorkDir(installation);
    if (!work.problem.isEmpty()) {
        ui().message(QStringLiteral("QUINDOL"), work.problem, MsgIcon::Critical);
        return false;
    }
    if (!instance_.acquire(work.directory)) {
        ui().beep();
        ui().message(QStringLiteral("QUINDOL"),
                     QStringLiteral("QUINDOL is already running, click OK and then type <ctrl> <esc> "
                                    "and select QUINDOL from the Task List"),
                     MsgIcon::Warning);
        return false;
    }
    if (!instance_.problem().isEmpty())
        ui().message(QStringLiteral("QUINDOL"), instance_.problem(), MsgIcon::Warning);
    setProgramInstallationDirectory(installation);

    welcome_ = new FormWELCOME;
    welcome_->setAttribute(Qt::WA_DeleteOnClose);
    connect(welcome_, &FormWELCOME::continued, this, &StartUp::showMainWindow);

    ShellState& s = shell();
    s.WorkDir = work.directory;
    s.DataDir = s.WorkDir;
    changeCurrentDirectory(s.WorkDir);

    welcome_->adjustSize();
    MiscCenterForm(*welcome_);
    welcome_->show();
    return true;
}

void StartUp::showMainWindow() {
    // The main window appears before the welcome window goes, so that the application
    // never is without a window in between.
    main_ = new FormQUINDOL;
    ui().setBusyPointer(false);
    MiscCenterForm(*main_);
    main_->show();
    if (welcome_) welcome_->close();

    MiscReadSetup();
    changeCurrentDirectory(shell().WorkDir);
    emit mainWindowShown(main_);
}

}  // namespace quindol
