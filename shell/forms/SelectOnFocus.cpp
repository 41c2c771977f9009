/*
 * Makes text boxes select their whole text when they get the focus. SelectOnFocus is an event
 * filter owned by its box that calls MiscSelectAll on each FocusIn; the install functions attach
 * it to one box or to every text box of a form.
 */
#include "forms/SelectOnFocus.h"

#include <QEvent>
#include <QLineEdit>

namespace quindol {

namespace {

class SelectOnFocus final : public QObject {
public:
    explicit SelectOnFocus(QWidget* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusIn) MiscSelectAll(box_);
        // The event is never consumed, so the box still handles the focus change itself.
        return false;
    }

private:
    QWidget* box_;
};

}  // namespace

void MiscSelectAll(QWidget* control) {
    // Selecting from 0 over the full length leaves the cursor at the end; controls that are not a
    // QLineEdit are ignored.
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->setSelection(0, box->text().size());
}

void installSelectOnFocus(QWidget* box) {
    if (box) box->installEventFilter(new SelectOnFocus(box));
}

void installSelectOnFocusEverywhere(QWidget* form) {
    if (!form) return;
    // findChildren searches at any depth, so nested text boxes get the filter too.
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) installSelectOnFocus(box);
}

}  // namespace quindol
