#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace quindol::kit {

class WorkbenchForm;

// The buttons every workbench form ends with and its Change File, wired to the module's
// procedures, so that a form only lays them out: CommandRun runs `run` under the busy pointer,
// CommandHelp shows `helpContext`, CommandCancel unloads the form, CommandChangeFile chooses a
// file of `typeWord`/`pattern` into TextDataFile and hands the path to `changeFile`. The title
// box TextTitle gets the text key filter.
struct Commands {
    std::function<void()> run;
    int helpContext = 0;
    QString typeWord = {};                                 // "Y??"; empty: no Change File
    QString pattern = {};                                  // "*.y??"
    std::function<void(const QString& path)> changeFile = {};
    bool keepPathOnFailure = false;   // a file that cannot be read leaves the former path shown
    std::function<void()> beforeRun = {};  // shown before the busy pointer (the harmonic notice)
    // The chooser of Change File instead of MiscChangeFile(typeWord, pattern) (MiscChangeCPT).
    std::function<void(QLineEdit*)> chooser = {};
};
void wireCommands(WorkbenchForm& form, const Commands& commands);

}  // namespace quindol::kit
