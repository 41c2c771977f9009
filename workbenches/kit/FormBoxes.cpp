#include "kit/FormBoxes.h"

#include "core/ShellState.h"

#include <QLineEdit>
#include <QWidget>

namespace quindol::kit {

bool failed() { return shell().ErrorFlag != 0; }

QLineEdit* findBox(const QWidget& form, const QString& name) { return form.findChild<QLineEdit*>(name); }

QString boxTextOf(const QWidget& form, const QString& name) {
    const QLineEdit* found = findBox(form, name);
    return found ? found->text() : QString();
}

void setBoxText(const QWidget& form, const QString& name, const QString& text) {
    if (QLineEdit* found = findBox(form, name)) found->setText(text);
}

}  // namespace quindol::kit
