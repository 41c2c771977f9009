#pragma once

#include "core/record/DatasetRecord.h"
#include "forms/Allowed.h"
#include "kit/Params.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace quindol::kit {

// One check of the record's values, declared as data. A message that ends with " = " is
// followed by the value in its message form (" 95", "-5"). `control` is the box the focus
// returns to when a Save check fails.
//
//   {&DatasetRecord::Convergence, Allowed::between(1, 10), u"Convergence is out of Range = "_s,
//    u"TextConvergence"_s}
//
// A check that is not a range of one field gives `fails` instead (a sum that must be 100 %).
struct Check {
    Field field;
    Allowed allowed = Allowed::anything();
    QString message;
    QString control = {};
    std::function<bool(const DatasetRecord&)> fails = {};  // when given, used instead of the range
    bool resetsPointer = true;   // a ReadCFG warning resets the mouse pointer first
    bool stops = true;           // a ReadCFG warning ends the checking (only the first is shown)
    QString title = {};          // a ReadCFG warning's own box title instead of <CODE>ReadCFG
    // The value checked and shown when it is not a field of its own (an element of an array):
    // used instead of `field`.
    std::function<double(const DatasetRecord&)> value = {};
};
using Checks = QList<Check>;

// The message of a failed check, its value appended after a trailing " = ".
QString checkMessage(const Check& check, const DatasetRecord& record);
// The first check that fails, or nullptr.
const Check* firstFailure(const Checks& checks, const DatasetRecord& record);

// What a failed Save check does; each sets ErrorFlag -1 after a beep, so Run stops.
enum class SavePolicy {
    AtControl,   // the message through MiscMessage, the focus back in the check's control
    TitledBox,   // a warning box with the given title
};
// Runs the checks in order; the first failure is reported by the policy. True when all pass.
bool passesSaveChecks(const QWidget* form, const DatasetRecord& record, const Checks& checks,
                      SavePolicy policy = SavePolicy::AtControl, const QString& title = {});

// ReadCFG's checks of a configuration file's values: a beep, the pointer reset when asked, a
// warning box titled `title`; ErrorFlag stays clear and the values are kept. A check that
// `stops` ends the checking when it fails; false is returned then.
bool warnReadChecks(const DatasetRecord& record, const Checks& checks, const QString& title);

}  // namespace quindol::kit
