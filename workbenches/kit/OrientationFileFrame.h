#pragma once

#include "kit/FormParts.h"
#include "kit/Params.h"

#include <QString>
#include <cstdint>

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

// The count of orientations as the box shows it: the number the header reader counted, or
// "more than 500000" when it stopped counting there with lines left (the program that reads
// the file counts for itself).
QString orientationCountText(const DatasetRecord& record);

// The count back from that text, as Save reads the box: "more than N" keeps the stopped count
// N, a number is the count. "Overflow" (the record untouched) when it does not fit.
QString readOrientationCount(const QString& text, DatasetRecord& record);

// The orientations a workbench may ask a program for, skipped and used together: those
// counted, or as many as a 32-bit count holds when the reader stopped counting.
std::int32_t orientationsOnFile(const DatasetRecord& record);

}  // namespace quindol::kit
