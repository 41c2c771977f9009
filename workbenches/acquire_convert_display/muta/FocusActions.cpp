/*
 * Attaches a small event-filter object to a widget so that a callback runs when the widget gets
 * the focus, or when it loses it and userLeftControl accepts the focus reason. The filter never
 * consumes the event.
 */
#include "acquire_convert_display/muta/FocusActions.h"

#include "forms/FocusLeave.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace quindol {

namespace {

class FocusAction final : public QObject {
public:
    FocusAction(QWidget* control, QEvent::Type type, std::function<void()> action)
        : QObject(control), type_(type), action_(std::move(action)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != type_) return false;
        if (type_ == QEvent::FocusOut && !userLeftControl(static_cast<QFocusEvent*>(event)->reason())) return false;
        action_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

}  // namespace

void onFocusIn(QWidget* control, std::function<void()> action) {
    // The pointer is not kept: the control is the filter's QObject parent and deletes it.
    new FocusAction(control, QEvent::FocusIn, std::move(action));
}

void onLeave(QWidget* control, std::function<void()> action) {
    new FocusAction(control, QEvent::FocusOut, std::move(action));
}

}  // namespace quindol
