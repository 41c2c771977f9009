#pragma once

#include <QString>
#include <functional>

namespace quindol {

// Maps a program code ("DOSA") to the Load procedure of its workbench. The main window
// enables a workbench's menu entry only when its code is registered here.
using WorkbenchLoader = std::function<void()>;

// A workbench whose Load takes an argument registers a loader that passes it (DRAV: True);
// GORM, a form without a module, registers one that shows FormGORM modally.
void registerWorkbench(const QString& code, WorkbenchLoader load);
void unregisterWorkbench(const QString& code);
// Empty function when the workbench does not exist yet.
WorkbenchLoader workbenchLoader(const QString& code);

}  // namespace quindol
