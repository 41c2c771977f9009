#pragma once

#include "kit/ModalDisplay.h"

#include <QDialog>
#include <QHash>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace quindol::testing {

// Lets a test drive workbench forms: while it lives, a modal display shows the form without
// blocking and, when a script is queued for the form's object name, runs it at once (the form
// is then on screen, as inside its modal display). Without a script the call returns with the
// form still shown, and the test drives it afterwards.
class ScriptedModalDisplay {
public:
    using Script = std::function<void(QDialog&)>;

    ScriptedModalDisplay() {
        previous_ = kit::setModalDisplay([this](QDialog& form) {
            shown << form.objectName();
            form.show();
            auto found = scripts_.find(form.objectName());
            if (found != scripts_.end() && !found->isEmpty()) {
                const Script script = found->dequeue();
                script(form);
            }
        });
    }
    ~ScriptedModalDisplay() { kit::setModalDisplay(previous_); }
    ScriptedModalDisplay(const ScriptedModalDisplay&) = delete;
    ScriptedModalDisplay& operator=(const ScriptedModalDisplay&) = delete;

    // Runs `script` the next time the form named `formName` is shown modally.
    void whileShown(const QString& formName, Script script) { scripts_[formName].enqueue(std::move(script)); }

    // Object names of the forms shown modally, in order.
    QStringList shown;

private:
    kit::ModalDisplay previous_;
    QHash<QString, QQueue<Script>> scripts_;
};

}  // namespace quindol::testing
