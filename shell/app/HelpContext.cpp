/*
 * Keeps a form's help context as a dynamic property that is read at each F1 press, so a later call
 * changes the topic without a new connection.
 */
#include "app/HelpContext.h"

#include "core/UiServices.h"

#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace quindol {

namespace {
constexpr const char* kContextProperty = "helpContext";
constexpr const char* kShortcutName = "HelpContextShortcut";
}  // namespace

void setHelpContext(QWidget& form, int context) {
    form.setProperty(kContextProperty, context);
    // A second call finds the shortcut by its object name and adds no duplicate F1 handler.
    if (form.findChild<QShortcut*>(QLatin1String(kShortcutName), Qt::FindDirectChildrenOnly)) return;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), &form);
    shortcut->setObjectName(QLatin1String(kShortcutName));
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &form,
                     [&form] { ui().showHelp(helpContext(form)); });
}

int helpContext(const QWidget& form) { return form.property(kContextProperty).toInt(); }

}  // namespace quindol
