#pragma once

#include "core/record/DatasetRecord.h"
#include "forms/Allowed.h"
#include "forms/FieldChecks.h"
#include "forms/KeyFilters.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

class QGridLayout;
class QGroupBox;
class QWidget;

namespace quindol::kit {

// Where a parameter lives in the record: a number, a flag or code (16/32-bit), or a text.
using Field = std::variant<float DatasetRecord::*, std::int16_t DatasetRecord::*, std::int32_t DatasetRecord::*,
                           Text75 DatasetRecord::*, QString DatasetRecord::*>;

// One parameter of a workbench, declared once. The row drives the frame that shows it
// (paramFrame), its leave check and key filter (paramChecks), Update (showParams), Save
// (readParams) and Default (setParamDefaults):
//
//   {u"TextITZ"_s, u"Iteration steps"_s, &DatasetRecord::ITZ, 20,
//    KeyFilter::Integer, Allowed::between(1, 50), u"Enter a value between 1 and 50"_s, u"20"_s}
//
// The control's kind decides the binding, found on the form by name:
//   text box     <-> number (shortest text, read as the number at its start) or text
//   check box    <-> flag (1 checked; shown unchecked for any other value, read back as 0)
//   combo box    <-> code: item index + 1 (`codes` given: the code at the item's position)
//   option group <-> code: a frame of option buttons, the n-th button (from 0) is code n + 1
//                    (or codes[n]); no button checked reads as the first code
// paramFrame builds by the name's prefix: "Check..." a check box, "Combo..." a combo box,
// "Option..." an option group whose `caption` lists the buttons' captions separated by '|'
// (buttons named <control>_0, <control>_1, ...), anything else a text box with its caption.
struct Param {
    QString control;
    QString caption;
    Field field;
    std::optional<double> byDefault = {};    // set by Default when given; not for texts
    KeyFilter filter = KeyFilter::None;
    Allowed allowed = Allowed::anything();   // checked when the box is left
    QString message = {};
    QString reset = {};
    OnViolation onViolation = OnViolation::ResetAndRefocus;
    QList<int> codes = {};                   // option group and combo: the code of each position
};
using Params = QList<Param>;

// A frame of parameters in rows: text boxes with their caption on the left, check boxes and
// option groups across the row. `boxChars` is the width of the text boxes in digits.
QGroupBox* paramFrame(QWidget* parent, const QString& frameName, const QString& caption, const Params& params,
                      int boxChars = 8);

// The same rows added to a grid layout of `parent` (a frame that holds other controls too),
// from its next free row on.
void addParamRows(QWidget* parent, QGridLayout* layout, const Params& params, int boxChars = 8);

// The parameters a workbench shows in one frame, declared together: the form builds the frame
// by its name (paramFrame(form, declaration.frame(u"Frame7"_s))), the module binds its rows.
struct ParamFrame {
    QString name;      // "Frame7"
    QString caption;   // "Smoothing"
    Params params;
    int boxChars = 8;
};
QGroupBox* paramFrame(QWidget* parent, const ParamFrame& frame);

// The key filters and leave checks of the text boxes among `params`.
QList<FieldCheck> paramChecks(const Params& params);

// Record to form. A text box shows a number in its shortest text and a text from its start
// (a padded 75-character title is not shown scrolled to its trailing blanks).
void showParams(QWidget* form, const DatasetRecord& record, const Params& params);

// Form to record. Nothing is stored when a number does not fit its field ("Overflow") or a
// control is missing ("Control not found: <name>"); empty on success.
QString readParams(const QWidget* form, DatasetRecord& record, const Params& params);

// The six lattice boxes TextA .. TextGamma and their fields.
Params latticeParams();

// Each numeric field that has a default <- it.
void setParamDefaults(DatasetRecord& record, const Params& params);

// The number a field holds (0 for texts), for checks and messages.
double recordNumber(const DatasetRecord& record, const Field& field);

// "This group is enabled while that box is checked": `controls` follow `checkBox`, now and
// whenever it changes (Update's setting included).
struct EnableRule {
    QString checkBox;
    QStringList controls;
};
using EnableRules = QList<EnableRule>;
void wireEnableRules(QWidget* form, const EnableRules& rules);

}  // namespace quindol::kit
