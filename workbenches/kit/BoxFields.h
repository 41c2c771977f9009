#pragma once

#include "core/record/DatasetRecord.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <variant>

class QWidget;

namespace quindol::kit {

// A text box of a form bound to a number of the record, declared as data so that Update and
// Save use one table:
//
//   const QList<kit::BoxField> kIteration = {{u"TextITZ"_s, &DatasetRecord::ITZ},
//                                            {u"TextABPRO"_s, &DatasetRecord::ABPRO}};
//   kit::fieldsToBoxes(&form, record, kIteration);          // <CODE>Update
//   if (QString e = kit::boxesToFields(&form, record, kIteration); !e.isEmpty()) ...  // <CODE>Save
struct BoxField {
    using Field = std::variant<float DatasetRecord::*, std::int16_t DatasetRecord::*, std::int32_t DatasetRecord::*>;
    QString box;
    Field field;
};

// The six lattice boxes and fields.
QList<BoxField> latticeBoxFields();

// Record to form: each value as text without surrounding blanks ("1", "0.3", "-2").
void fieldsToBoxes(QWidget* form, const DatasetRecord& record, const QList<BoxField>& fields);

// Form to record: the number at the start of each box (0 when there is none), integers
// rounded (halves to even). When an integer does not fit its field nothing is stored and
// "Overflow" is returned; a box missing from the form is an error too. Empty on success.
QString boxesToFields(QWidget* form, DatasetRecord& record, const QList<BoxField>& fields);

}  // namespace quindol::kit
