#pragma once

#include "kit/FormParts.h"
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
// The names and captions above are KESA's; another workbench gives its own.
struct OrientationFrames {
    DataFileFrame file = {.frameName = QStringLiteral("FrameComponentFile"),
                          .caption = QStringLiteral("Component File with Orientations or Misorientations"),
                          .titleLabel = QStringLiteral("LabelTitle"),
                          .fileLabel = QStringLiteral("LabelDataFile"),
                          .fileCaption = QStringLiteral("File [.CPT]")};
    QString countLabel = QStringLiteral("LabelSTNumber");
    QString formatFrame = QStringLiteral("FrameFormat");
    QString shortFormatCaption = QStringLiteral("Short cpt format (only angles)");  // Option5
};
QGroupBox* orientationFileFrame(QWidget* parent, const OrientationFrames& names = {});
QGroupBox* orientationFormatFrame(QWidget* parent, const OrientationFrames& names = {});

// Their bindings: title, path, count of orientations, format.
Params orientationFileParams(const OrientationFrames& names = {});

}  // namespace quindol::kit
