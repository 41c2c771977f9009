/*
 * Turns a table of FieldCheck entries into behaviour on a form's text boxes. installFieldChecks
 * finds each named box, and installFieldCheck gives it a key filter. When the entry's allowed set
 * checks anything, the box also gets a LeaveCheck event filter, which calls checkField when the
 * user leaves the box. The file-level checkInProgress flag is shared by every LeaveCheck, so the
 * focus moves a check causes start no checks of their own.
 */
#include "forms/FieldChecks.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "forms/ApplicationTitle.h"
#include "forms/FocusLeave.h"
#include "forms/FieldValue.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// True while a leave check shows its message and gives the focus back. The focus then passes
// through other boxes (the one the user moved to loses it again at once) without the user
// leaving them, so their checks stay quiet.
bool checkInProgress = false;

class LeaveCheck final : public QObject {
public:
    // Parented to the box, so the filter is deleted together with the box it watches.
    LeaveCheck(QLineEdit* box, FieldCheck check) : QObject(box), box_(box), check_(std::move(check)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusOut && !checkInProgress &&
            userLeftControl(static_cast<QFocusEvent*>(event)->reason())) {
            checkInProgress = true;
            checkField(box_, check_);
            checkInProgress = false;
        }
        // Returns false in every case, so the box still receives its focus-out event.
        return false;
    }

private:
    QLineEdit* box_;
    FieldCheck check_;
};

}  // namespace

// The same key filter goes to all six boxes; each message is shared by three of them.
QList<FieldCheck> latticeFieldChecks(KeyFilter filter) {
    const QString lengths = u"Enter a value greater than zero"_s;
    const QString angles = u"Enter a value between 0 and 180"_s;
    return {
        {u"TextA"_s, filter, Allowed::greaterThan(0), lengths, u"1"_s},
        {u"TextB"_s, filter, Allowed::greaterThan(0), lengths, u"1"_s},
        {u"TextC"_s, filter, Allowed::greaterThan(0), lengths, u"1"_s},
        {u"TextAlpha"_s, filter, Allowed::between(0, 180), angles, u"90"_s},
        {u"TextBeta"_s, filter, Allowed::between(0, 180), angles, u"90"_s},
        {u"TextGamma"_s, filter, Allowed::between(0, 180), angles, u"90"_s},
    };
}

bool checkField(QLineEdit* box, const FieldCheck& check) {
    // A null box counts as allowed, so this returns true without any message or flag change.
    if (!box || fieldAllows(check.allowed, box->text())) return true;
    switch (check.onViolation) {
    case OnViolation::ResetAndRefocus:
        ui().beep();
        ui().message(applicationTitle(), check.message, MsgIcon::Warning);
        box->setText(check.reset);
        // userLeftControl counts OtherFocusReason as leaving, so only checkInProgress keeps the
        // box losing the focus here from running its own check.
        box->setFocus(Qt::OtherFocusReason);
        break;
    case OnViolation::WarnOnly:
        ui().message(applicationTitle(), check.message, MsgIcon::Warning);
        break;
    case OnViolation::WarnAndFail:
        ui().message(applicationTitle(), check.message, MsgIcon::Warning);
        shell().ErrorFlag = -1;
        break;
    }
    return false;
}

void installFieldCheck(QLineEdit* box, const FieldCheck& check) {
    if (!box) return;
    installKeyFilter(box, check.filter);
    // A box whose allowed set checks nothing gets the key filter only; the LeaveCheck object is
    // owned by the box.
    if (check.allowed.checks()) box->installEventFilter(new LeaveCheck(box, check));
}

bool installFieldChecks(QWidget* form, const QList<FieldCheck>& checks) {
    bool complete = true;
    for (const FieldCheck& check : checks) {
        // A null form makes every entry missing: each one gets a warning and the result is false.
        auto* box = form ? form->findChild<QLineEdit*>(check.box) : nullptr;
        if (!box) {
            qWarning("checked field %s missing", qPrintable(check.box));
            complete = false;
            continue;
        }
        installFieldCheck(box, check);
    }
    return complete;
}

}  // namespace quindol
