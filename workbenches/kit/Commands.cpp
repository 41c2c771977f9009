/*
 * Connects a workbench form's standard buttons to the procedures in a Commands value, leaving any
 * button missing from the form unconnected. Each lambda captures copies of the functions it calls.
 * The form is the connection context, so the connections end with the form.
 */
#include "kit/Commands.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "forms/FileChoosers.h"
#include "forms/KeyFilters.h"
#include "kit/WorkbenchForm.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

void onClick(WorkbenchForm& form, const QString& button, std::function<void()> action) {
    if (auto* push = form.control<QPushButton>(button)) QObject::connect(push, &QPushButton::clicked, &form, std::move(action));
}

}  // namespace

void wireCommands(WorkbenchForm& form, const Commands& commands) {
    if (auto* title = form.control<QLineEdit>(u"TextTitle"_s)) installKeyFilter(title, KeyFilter::Text);
    onClick(form, u"CommandRun"_s, [run = commands.run, before = commands.beforeRun] {
        // beforeRun runs first, so its notice is not shown under the busy pointer. The pointer is
        // reset after run returns.
        if (before) before();
        ui().setBusyPointer(true);
        if (run) run();
        ui().setBusyPointer(false);
    });
    onClick(form, u"CommandHelp"_s, [context = commands.helpContext] { ui().showHelp(context); });
    onClick(form, u"CommandCancel"_s, [&form] { form.unload(); });

    auto* file = form.control<QLineEdit>(u"TextDataFile"_s);
    // Without a type word or a chooser, or without TextDataFile, Change File stays unconnected.
    if ((commands.typeWord.isEmpty() && !commands.chooser) || !file) return;
    onClick(form, u"CommandChangeFile"_s, [file, commands] {
        const QString former = file->text();
        if (commands.chooser)
            commands.chooser(file);
        else
            MiscChangeFile(commands.typeWord, commands.pattern, file);
        // A nonzero ErrorFlag after choosing stops here, before changeFile is told of the path.
        if (shell().ErrorFlag != 0) return;
        if (commands.changeFile) commands.changeFile(file->text());
        // A file that cannot be read changes nothing on the form; the path the chooser put
        // into the box would otherwise be run with the former file's header shown.
        if (commands.keepPathOnFailure && shell().ErrorFlag != 0) file->setText(former);
    });
}

}  // namespace quindol::kit
