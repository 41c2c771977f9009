#pragma once

// The ODF input frame: the title, path and header information of a binary ODF file, which
// every workbench that reads a binary ODF shows the same way.
//
//   Frame4 (caption)                        Label2 "Title"        TextTitle (text key filter)
//                                           Label3 "File [.Y??]"  TextDataFile (read-only)
//                                           CommandChangeFile "Change File"
//     FrameInfo "Information on Binary File "  Info1..Info4 / TextInfo1..TextInfo4 (read-only):
//        sample and crystal symmetry codes, "OD Max.", "OD Index"
//
// The form builds it with odfInputFrame(); the module (kit::Module) wires Change File
// (kit/Commands.h), shows the record with showOdfInputFrame() in <CODE>Update and reads title
// and path back with readOdfInputFrame() in <CODE>Save. The header's lattice, shown for checking only, comes with it:
// headerLatticeFrame() and showLattice().

#include "core/record/DatasetRecord.h"
#include "kit/ConfigLines.h"
#include "kit/Workbench.h"

#include <QString>
#include <functional>

class QGroupBox;
class QWidget;

namespace quindol::kit {

struct OdfInputFrame {
    QString caption = QStringLiteral("Input File Selection");
    // TIRK and DRAV name the boxes TextTitleYOD and TextFileYOD.
    QString titleBox = QStringLiteral("TextTitle");
    QString fileBox = QStringLiteral("TextDataFile");
    QString fileCaption = QStringLiteral("File [.Y??]");
    QString changeButton = QStringLiteral("CommandChangeFile");
};

QGroupBox* odfInputFrame(QWidget* parent, const OdfInputFrame& parts = {});

// Record to frame: path, the 75-character title, TextInfo1 sample symmetry, TextInfo2 crystal
// symmetry, TextInfo3 OdMax, TextInfo4 OdIndex.
void showOdfInputFrame(QWidget* form, const DatasetRecord& record, const OdfInputFrame& parts = {});

// Frame to record: Title (cut or padded to 75) and DataFile.
void readOdfInputFrame(const QWidget* form, DatasetRecord& record, const OdfInputFrame& parts = {});

// Lines 1 to 6 of the configuration file of a workbench on a binary ODF: "0 200", the title,
// the path, then the header of the data file for the program (symmetry codes, lattice, the
// four header reals), which the workbench reads from the file itself.
void describeOdfHeader(ConfigLines& cfg, DatasetRecord& record);

// The lattice of the file's header, for checking only: Frame6 with read-only TextA .. TextGamma
// and Label1 "(c / a)".
QGroupBox* headerLatticeFrame(QWidget* parent, const QString& caption);
// The six lattice boxes of `form` <- the record's lattice.
void showLattice(QWidget* form, const DatasetRecord& record);

}  // namespace quindol::kit
