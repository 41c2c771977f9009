#pragma once

#include "kit/OdfInputFrame.h"
#include "kit/WorkbenchForm.h"

namespace quindol {

// "TIRK: Prepares Texture Weighted Individual Orientations": the ODF (Frame4, the ODF input
// frame with TextTitleYOD, TextFileYOD, TIRKChangeFile1 and the header information) and the
// component file to be weighted (Frame3: TextTitleCPT, TextFileCPT, TIRKChangeFile2).
class FormTIRK final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormTIRK();
};

kit::OdfInputFrame tirkOdfFrame();

}  // namespace quindol
