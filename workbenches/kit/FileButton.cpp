#include "kit/FileButton.h"

#include "core/ShellState.h"
#include "forms/FileChoosers.h"
#include "kit/Module.h"
#include "kit/Workbench.h"
#include "kit/WorkbenchForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace quindol::kit {

void wireFileButton(WorkbenchForm& form, const FileButton& parts, std::function<void(const QString& path)> chosen) {
    auto* push = form.control<QPushButton>(parts.button);
    auto* box = form.control<QLineEdit>(parts.box);
    if (!push || !box) return;
    QObject::connect(push, &QPushButton::clicked, &form, [box, parts, chosen = std::move(chosen)] {
        const QString former = box->text();
        if (parts.chooser == Chooser::New)
            MiscNewFile(parts.typeWord, parts.pattern, box);
        else if (parts.chooser == Chooser::ExistingHere)
            MiscChangeFile2(parts.typeWord, parts.pattern, box);
        else
            MiscChangeFile(parts.typeWord, parts.pattern, box);
        if (shell().ErrorFlag != 0) return;
        if (chosen) chosen(box->text());
        if (parts.keepPathOnFailure && shell().ErrorFlag != 0) box->setText(former);
    });
}

void wireClearButton(WorkbenchForm& form, const QString& button, const QStringList& boxes) {
    auto* push = form.control<QPushButton>(button);
    if (!push) return;
    QObject::connect(push, &QPushButton::clicked, &form, [&form, boxes] {
        for (const QString& name : boxes)
            if (auto* box = form.control<QLineEdit>(name)) box->setText(u" "_s);
    });
}

std::function<void(const QString& path)> pathIntoRecord(Module& module, QString DatasetRecord::* file,
                                                         const QString& procedure) {
    return [&module, file, procedure](const QString& path) {
        trapErrors(procedure, [&] {
            module.record().*file = path;
            module.Update();
        }, MsgIcon::Warning, TrapBeep::Yes);
    };
}

}  // namespace quindol::kit
