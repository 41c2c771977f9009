#pragma once

#include "kit/Params.h"

class QGroupBox;
class QWidget;

namespace quindol::kit {

// The frames of a workbench that reads individual orientations (KESA; ZUDE, SAVU and TIRK
// alike):
//   FrameComponentFile "Component File with Orientations or Misorientations": LabelTitle /
//     TextTitle, LabelDataFile "File [.CPT]" / TextDataFile, CommandChangeFile, and
//     LabelSTNumber "Number of Orientations on File" / TextSTNumber (disabled);
//   FrameFormat "Input File Format": Option1 .. Option5, FileType 1 to 5.
QGroupBox* orientationFileFrame(QWidget* parent);
QGroupBox* orientationFormatFrame(QWidget* parent);

// Their bindings: title, path, count of orientations, format.
Params orientationFileParams();

}  // namespace quindol::kit
