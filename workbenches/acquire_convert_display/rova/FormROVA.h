#pragma once

#include "kit/Module.h"

namespace quindol {

// "ROVA: Convert Binary ODF File to ASCII File for Display": the ODF input frame with the
// outputs to write ticked under it.
class FormROVA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormROVA(const kit::Declaration& declaration);
};

}  // namespace quindol
