/*
 * Copies numbers between a form's named text boxes and the record's fields. Each binding pairs a
 * box name with a pointer to a float, 16-bit or 32-bit integer field. Both directions visit that
 * field variant, so one table of bindings serves both showing and saving. Saving converts every
 * box before storing anything, so a missing box or an overflowing integer leaves the record as it
 * was.
 */
#include "kit/BoxFields.h"

#include "core/listio/PlainNumber.h"
#include "kit/NumberText.h"

#include <QLineEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// Combines the lambdas into one visitor, so std::visit calls the lambda for the field's pointer
// type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// What a box holds, converted to its field's type; empty when it does not fit.
using Value = std::variant<float, std::int16_t, std::int32_t>;

// The alternative returned always matches the field's own type, which boxesToFields relies on when
// it takes the value back out with std::get.
std::optional<Value> convert(const BoxField::Field& field, const QLineEdit* box) {
    return std::visit(Overloaded{
                          [&](float DatasetRecord::*) -> std::optional<Value> { return boxNumber(box); },
                          [&](std::int16_t DatasetRecord::*) -> std::optional<Value> {
                              if (auto v = boxInteger(box)) return *v;
                              return std::nullopt;
                          },
                          [&](std::int32_t DatasetRecord::*) -> std::optional<Value> {
                              if (auto v = roundToInt32(leadingNumber(box->text()))) return *v;
                              return std::nullopt;
                          },
                      },
                      field);
}

}  // namespace

QList<BoxField> latticeBoxFields() {
    return {{u"TextA"_s, &DatasetRecord::LatticeA},         {u"TextB"_s, &DatasetRecord::LatticeB},
            {u"TextC"_s, &DatasetRecord::LatticeC},         {u"TextAlpha"_s, &DatasetRecord::LatticeAlpha},
            {u"TextBeta"_s, &DatasetRecord::LatticeBeta},   {u"TextGamma"_s, &DatasetRecord::LatticeGamma}};
}

void fieldsToBoxes(QWidget* form, const DatasetRecord& record, const QList<BoxField>& fields) {
    for (const BoxField& binding : fields) {
        // A null form or a box that is not on the form is passed over, and that field is simply
        // not shown.
        auto* box = form ? form->findChild<QLineEdit*>(binding.box) : nullptr;
        if (!box) continue;
        box->setText(std::visit(Overloaded{
                                    [&](float DatasetRecord::*f) { return boxText(record.*f); },
                                    [&](auto DatasetRecord::*f) { return boxText(int(record.*f)); },
                                },
                                binding.field));
    }
}

QString boxesToFields(QWidget* form, DatasetRecord& record, const QList<BoxField>& fields) {
    QList<Value> values;
    for (const BoxField& binding : fields) {
        auto* box = form ? form->findChild<QLineEdit*>(binding.box) : nullptr;
        if (!box) return u"Control not found: "_s + binding.box;
        const auto value = convert(binding.field, box);
        if (!value) return u"Overflow"_s;
        values << *value;
    }
    // Stores only after every box has converted: with the six lattice boxes and the fifth
    // overflowing, none of the six fields change.
    for (qsizetype n = 0; n < fields.size(); ++n)
        std::visit([&](auto DatasetRecord::*f) { record.*f = std::get<std::remove_reference_t<decltype(record.*f)>>(values[n]); },
                   fields[n].field);
    return {};
}

}  // namespace quindol::kit
