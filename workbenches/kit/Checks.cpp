/*
 * Runs declared checks against a record and reports failures in the two ways workbenches need.
 * Save stops at the first failure, beeps, shows it and sets ErrorFlag to -1. ReadCFG warns and
 * carries on unless a failing check stops it. Both decide a failure through fails, which prefers a
 * check's own predicate over its allowed range.
 */
#include "kit/Checks.h"

#include "app/MiscMessage.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "kit/NumberText.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

double checkedValue(const Check& check, const DatasetRecord& record) {
    return check.value ? check.value(record) : recordNumber(record, check.field);
}

bool fails(const Check& check, const DatasetRecord& record) {
    if (check.fails) return check.fails(record);
    // The value is narrowed to float before the range is tested.
    return !check.allowed.contains(float(checkedValue(check, record)));
}

}  // namespace

QString checkMessage(const Check& check, const DatasetRecord& record) {
    // Only a message ending in " = " gets the value, so "Sample Symmetry is out of Range" is shown
    // as written.
    if (!check.message.endsWith(u" = "_s)) return check.message;
    return check.message + messageNumber(checkedValue(check, record));
}

const Check* firstFailure(const Checks& checks, const DatasetRecord& record) {
    for (const Check& check : checks)
        if (fails(check, record)) return &check;
    return nullptr;
}

bool passesSaveChecks(const QWidget* form, const DatasetRecord& record, const Checks& checks, SavePolicy policy,
                      const QString& title) {
    const Check* failed = firstFailure(checks, record);
    if (!failed) return true;
    ui().beep();
    if (policy == SavePolicy::AtControl) {
        MiscMessage(checkMessage(*failed, record), form ? form->findChild<QWidget*>(failed->control) : nullptr);
    } else {
        ui().message(title, checkMessage(*failed, record), MsgIcon::Warning);
    }
    shell().ErrorFlag = -1;
    return false;
}

bool warnReadChecks(const DatasetRecord& record, const Checks& checks, const QString& title) {
    for (const Check& check : checks) {
        if (!fails(check, record)) continue;
        ui().beep();
        if (check.resetsPointer) ui().setBusyPointer(false);
        ui().message(check.title.isEmpty() ? title : check.title, checkMessage(check, record), MsgIcon::Warning);
        // A failing check with stops false lets the loop go on, so one file can raise several
        // warnings.
        if (check.stops) return false;
    }
    return true;
}

}  // namespace quindol::kit
