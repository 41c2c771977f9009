#pragma once

class QGroupBox;
class QWidget;

namespace quindol {

// "Input File Selection" of the plotting workbenches: title, data file (".X??") with its
// ChangeFile button, and the file's number of plots, maximum and minimum, shown only.
QGroupBox* plotFileFrame(QWidget* parent);

}  // namespace quindol
