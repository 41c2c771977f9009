/*
 * Binds Param declarations to Qt controls and to record fields. addParamRows and paramFrame build
 * each control by its name prefix. showParams copies record fields into the controls found by
 * those names, and readParams converts each control back into a value of its field's type. Field
 * is a variant of member pointers, so each std::visit below picks the conversion for the member's
 * type. The controls must exist on the form under their declared names before show or read, and
 * setParamDefaults, paramChecks and wireEnableRules reuse the same declarations.
 */
#include "kit/Params.h"

#include "core/listio/PlainNumber.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// Merges several lambdas into one visitor, so std::visit can choose by the member pointer's type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// The two string kinds; number conversion and defaults skip them.
bool isText(const Field& field) {
    return std::holds_alternative<Text75 DatasetRecord::*>(field) || std::holds_alternative<QString DatasetRecord::*>(field);
}

// The option buttons of a group, in their order on the form.
QList<QRadioButton*> optionButtons(const QWidget* group) {
    // Direct children only, so buttons nested in an inner widget are not counted.
    return group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Without codes, position 2 gives code 3. With codes {5,10,20}, position 1 gives 10. A position
// outside the list, such as -1 from an empty combo, falls back to position + 1, here 0.
int codeAt(const Param& param, int position) {
    return position >= 0 && position < param.codes.size() ? param.codes.at(position) : position + 1;
}
// The inverse of codeAt. Without codes, code 3 gives position 2. With codes {5,10,20}, code 10
// gives 1 and an unlisted 7 gives -1.
int positionOf(const Param& param, int code) { return param.codes.isEmpty() ? code - 1 : param.codes.indexOf(code); }

// A value for a field, from a control: what Save stores. Empty when it does not fit.
using Value = std::variant<float, std::int16_t, std::int32_t, QString>;

// Converts to the field's exact type, so store can take that alternative. Float and integer fields
// go through their range-checked helpers and give no value when the helper gives none; readParams
// reports that as "Overflow". Text fields get the number as text.
std::optional<Value> numberFor(const Field& field, double number) {
    return std::visit(Overloaded{
                          [&](float DatasetRecord::*) -> std::optional<Value> {
                              if (auto v = toSingle(number)) return *v;
                              return std::nullopt;
                          },
                          [&](std::int16_t DatasetRecord::*) -> std::optional<Value> {
                              if (auto v = roundToInt16(number)) return *v;
                              return std::nullopt;
                          },
                          [&](std::int32_t DatasetRecord::*) -> std::optional<Value> {
                              if (auto v = roundToInt32(number)) return *v;
                              return std::nullopt;
                          },
                          [&](auto) -> std::optional<Value> { return QString::number(number); },
                      },
                      field);
}

// Picks the reading by control kind. Any widget that is not a line edit, check box or combo is
// read as an option group.
std::optional<Value> valueOf(const QWidget* control, const Param& param) {
    if (auto* box = qobject_cast<const QLineEdit*>(control)) {
        if (isText(param.field)) return box->text();
        // A number field in a text box takes only the number at the start of the text.
        return numberFor(param.field, leadingNumber(box->text()));
    }
    if (auto* check = qobject_cast<const QCheckBox*>(control)) return numberFor(param.field, check->isChecked() ? 1 : 0);
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return numberFor(param.field, codeAt(param, combo->currentIndex()));
    // If no button is checked, position 0 stays and gives the first code; if several are checked,
    // the last one wins.
    const QList<QRadioButton*> buttons = optionButtons(control);
    int checked = 0;
    for (int n = 0; n < buttons.size(); ++n)
        if (buttons.at(n)->isChecked()) checked = n;
    return numberFor(param.field, codeAt(param, checked));
}

// std::get throws if the value's alternative differs from the member's type. Values made by
// numberFor for the same field always match it, as do texts read from a line edit for a text
// field.
void store(DatasetRecord& record, const Field& field, const Value& value) {
    std::visit(Overloaded{
                   [&](Text75 DatasetRecord::*f) { record.*f = std::get<QString>(value); },
                   [&](QString DatasetRecord::*f) { record.*f = std::get<QString>(value); },
                   [&](auto DatasetRecord::*f) { record.*f = std::get<std::remove_reference_t<decltype(record.*f)>>(value); },
               },
               field);
}

// Integer fields, 16 or 32-bit, are shown through boxText as int; Text75 fields show their text().
QString textOf(const DatasetRecord& record, const Field& field) {
    return std::visit(Overloaded{
                          [&](Text75 DatasetRecord::*f) { return (record.*f).text(); },
                          [&](QString DatasetRecord::*f) { return record.*f; },
                          [&](float DatasetRecord::*f) { return boxText(record.*f); },
                          [&](auto DatasetRecord::*f) { return boxText(int(record.*f)); },
                      },
                      field);
}

// An option group: a frame whose caption-less buttons are listed in the row's caption.
QGroupBox* optionGroup(QWidget* parent, const Param& param) {
    // The frame carries no caption of its own; the '|'-separated captions become its buttons.
    QGroupBox* group = frame(parent, param.control, QString());
    auto* layout = new QVBoxLayout(group);
    // "Low|High" gives two buttons; an empty caption still gives one button with an empty caption.
    const QStringList captions = param.caption.split(u'|');
    for (int n = 0; n < captions.size(); ++n) layout->addWidget(optionButton(group, arrayName(param.control, n), captions.at(n)));
    return group;
}

}  // namespace

double recordNumber(const DatasetRecord& record, const Field& field) {
    return std::visit(Overloaded{
                          [&](float DatasetRecord::*f) { return double(record.*f); },
                          [&](std::int16_t DatasetRecord::*f) { return double(record.*f); },
                          [&](std::int32_t DatasetRecord::*f) { return double(record.*f); },
                          [&](auto) { return 0.0; },
                      },
                      field);
}

void addParamRows(QWidget* parent, QGridLayout* layout, const Params& params, int boxChars) {
    int row = layout->rowCount();
    // A grid that already has widgets gets new rows below its reported row count.
    if (row == 1 && layout->count() == 0) row = 0;  // an empty grid reports one row
    for (const Param& param : params) {
        // The prefixes are tested in this order and are case-sensitive; any other name becomes a
        // captioned text box.
        if (param.control.startsWith(u"Check"_s)) {
            layout->addWidget(checkBox(parent, param.control, param.caption), row++, 0, 1, 2);
        } else if (param.control.startsWith(u"Option"_s)) {
            layout->addWidget(optionGroup(parent, param), row++, 0, 1, 2);
        } else if (param.control.startsWith(u"Combo"_s)) {
            QLabel* text = label(parent, QString(), param.caption);
            QComboBox* combo = dropDownList(parent, param.control);
            text->setBuddy(combo);
            layout->addWidget(text, row, 0);
            layout->addWidget(combo, row++, 1);
        } else {
            QLineEdit* box = labelledBox(parent, layout, row++, 0, QString(), param.caption, param.control);
            // Limits the box to boxChars characters of width; its caption stays in column 0.
            box->setMaximumWidth(charWidth(box, boxChars));
        }
    }
}

QGroupBox* paramFrame(QWidget* parent, const QString& frameName, const QString& caption, const Params& params,
                      int boxChars) {
    QGroupBox* group = frame(parent, frameName, caption);
    // The grid is owned by the group, and its rows start at 0.
    addParamRows(group, new QGridLayout(group), params, boxChars);
    return group;
}

QGroupBox* paramFrame(QWidget* parent, const ParamFrame& frame) {
    return paramFrame(parent, frame.name, frame.caption, frame.params, frame.boxChars);
}

// Only text boxes get checks, and only those with a key filter or a range that checks something.
QList<FieldCheck> paramChecks(const Params& params) {
    QList<FieldCheck> checks;
    for (const Param& param : params) {
        if (param.control.startsWith(u"Check"_s) || param.control.startsWith(u"Option"_s) ||
            param.control.startsWith(u"Combo"_s))
            continue;
        if (param.filter == KeyFilter::None && !param.allowed.checks()) continue;
        checks << FieldCheck{param.control, param.filter, param.allowed, param.message, param.reset, param.onViolation};
    }
    return checks;
}

void showParams(QWidget* form, const DatasetRecord& record, const Params& params) {
    for (const Param& param : params) {
        QWidget* control = form->findChild<QWidget*>(param.control);
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(textOf(record, param.field));
            box->setCursorPosition(0);  // a padded title shows its start, not its trailing blanks
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setChecked(recordNumber(record, param.field) == 1);  // a flag of 1 checks the box
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // An unlisted code gives position -1, which clears the combo's selection.
            combo->setCurrentIndex(positionOf(param, int(recordNumber(record, param.field))));
        } else if (control) {
            const QList<QRadioButton*> buttons = optionButtons(control);
            const int position = positionOf(param, int(recordNumber(record, param.field)));
            // A code without a button leaves the group's buttons as they were.
            if (position >= 0 && position < buttons.size()) buttons.at(position)->setChecked(true);
        }
    }
}

// Every control is converted before anything is stored, so a missing control or an overflow leaves
// the record untouched. A null form fails at the first parameter; an empty list stores nothing and
// returns an empty text.
QString readParams(const QWidget* form, DatasetRecord& record, const Params& params) {
    QList<Value> values;
    for (const Param& param : params) {
        const QWidget* control = form ? form->findChild<QWidget*>(param.control) : nullptr;
        if (!control) return u"Control not found: "_s + param.control;
        const auto value = valueOf(control, param);
        if (!value) return u"Overflow"_s;
        values << *value;
    }
    for (qsizetype n = 0; n < params.size(); ++n) store(record, params.at(n).field, values.at(n));
    return {};
}

// The rows have no captions, only control names and fields.
Params latticeParams() {
    return {{u"TextA"_s, {}, &DatasetRecord::LatticeA},         {u"TextB"_s, {}, &DatasetRecord::LatticeB},
            {u"TextC"_s, {}, &DatasetRecord::LatticeC},         {u"TextAlpha"_s, {}, &DatasetRecord::LatticeAlpha},
            {u"TextBeta"_s, {}, &DatasetRecord::LatticeBeta},   {u"TextGamma"_s, {}, &DatasetRecord::LatticeGamma}};
}

// A default that does not fit its field is skipped without notice.
void setParamDefaults(DatasetRecord& record, const Params& params) {
    for (const Param& param : params)
        if (param.byDefault && !isText(param.field))
            if (const auto value = numberFor(param.field, *param.byDefault)) store(record, param.field, *value);
}

// A rule whose check box is missing is skipped, and controls that are not found are left out. The
// form is the connection's context, so the link lasts as long as the form. Applying once at once
// gives the controls the check box's current state.
void wireEnableRules(QWidget* form, const EnableRules& rules) {
    for (const EnableRule& rule : rules) {
        auto* check = form->findChild<QCheckBox*>(rule.checkBox);
        if (!check) continue;
        QList<QWidget*> controls;
        for (const QString& name : rule.controls)
            if (QWidget* control = form->findChild<QWidget*>(name)) controls << control;
        const auto apply = [controls](bool checked) {
            for (QWidget* control : controls) control->setEnabled(checked);
        };
        QObject::connect(check, &QCheckBox::toggled, form, apply);
        apply(check->isChecked());
    }
}

}  // namespace quindol::kit
