#pragma once

#include "acquire_convert_display/plotting/ContourDialog.h"
#include "acquire_convert_display/plotting/ContourLevels.h"

#include <functional>

class QGroupBox;
class QWidget;

namespace quindol::kit {
class WorkbenchForm;
}

namespace quindol {

// `Frame8` "Contour System" of the contour-plotting workbenches: OptionLog "Log", OptionLinear
// "Linear" and Command1 "Contours".
QGroupBox* contourSystemFrame(QWidget* parent);

// The system chosen on the form.
ContourSystem contourSystemOf(const QWidget& form);

// Wires the frame to the workbench's record (once per form): choosing a system sets its levels
// afresh; "Contours" opens the contour-level dialog of `code` in the look `look` gives.
void wireContourSystem(kit::WorkbenchForm& form, DatasetRecord& record, const QString& code,
                       std::function<ContourDialogLook(const QWidget& form)> look);

// Record to form: the option for LogScaleFlag (0 logarithmic), whose levels are set afresh.
void showContourSystem(QWidget& form, DatasetRecord& record);

}  // namespace quindol
