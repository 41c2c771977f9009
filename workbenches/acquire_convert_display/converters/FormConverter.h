#pragma once

#include "acquire_convert_display/converters/ConverterTable.h"
#include "kit/WorkbenchForm.h"

namespace quindol {

// The form of a small converter, built from its row: the file frame (PEDU: two files), the
// options frame where the row has one, and the command row.
class FormConverter final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormConverter(const ConverterRow& row);
};

}  // namespace quindol
