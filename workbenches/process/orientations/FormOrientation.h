#pragma once

#include "kit/OrientationFileFrame.h"
#include "kit/WorkbenchForm.h"
#include "process/orientations/OrientationTable.h"

namespace quindol {

// FormZUDE and FormSAVU, built from their row of the orientation table:
//   [ZUDE: Label17, the note]  [ZUDE: Label18]
//   Frame4 (file frame caption): Label2 "Title" / TextTitle, Label3 "File [.CPT]" / TextDataFile,
//     CommandChangeFile, Label10 "Number of Orientations on File" / TextSTNumber
//   ZUDE: TabOdfMdf over Frame1 (kit/OdfMdfTabFrame.h) | SAVU: Frame1 "Crystal Symmetry"
//   Frame6 "Lattice Parameters", Frame2 "Euler Convention (Information only)"
//   ZUDE: Frame3 "Options" (declared by the module)
//   Frame5 with Option1 .. OptionN (the row's choices)
//   CommandRun, CommandHelp, CommandCancel
// The symmetry lists show the file's codes and are not read back.
class FormOrientation final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormOrientation(const OrientationTable& table, const kit::Declaration& declaration);
};

// Frame4's names, as both forms have them.
kit::OrientationFrames orientationFrameNames(const QString& fileFrameCaption);

}  // namespace quindol
