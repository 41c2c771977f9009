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
// The form builds it with odfInputFrame(), wires Change File to its <CODE>refresh with
// wireOdfInputFrame(), shows the record with showOdfInputFrame() in <CODE>Update and reads
// title and path back with readOdfInputFrame() in <CODE>Save. The module's side is
// odfRefresh() and odfReadCFG(). The header's lattice, shown for checking only, comes with it:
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

// The frame's events on `form`: the title's key filter, and Change File: MiscChangeFile with
// "Y??" / "*.y??" into the path box, then `refresh` with the chosen path. When that refresh
// fails the form keeps its former contents, the path included.
void wireOdfInputFrame(QWidget* form, std::function<void(const QString& path)> refresh,
                       const OdfInputFrame& parts = {});

// Record to frame: path, the 75-character title, TextInfo1 sample symmetry, TextInfo2 crystal
// symmetry, TextInfo3 OdMax, TextInfo4 OdIndex.
void showOdfInputFrame(QWidget* form, const DatasetRecord& record, const OdfInputFrame& parts = {});

// Frame to record: Title (cut or padded to 75) and DataFile.
void readOdfInputFrame(const QWidget* form, DatasetRecord& record, const OdfInputFrame& parts = {});

// <CODE>refresh: DataFile becomes `path`, the header is read with ReadBinaryOdfHeader and, when
// that succeeds, `update` runs. A read failure leaves ErrorFlag -1 without a message; any other
// error beeps and shows its description in a warning box titled <CODE>refresh.
void odfRefresh(const Program& program, DatasetRecord& record, const QString& path,
                const std::function<void()>& update);

// Lines 1 to 6 of the configuration file of a workbench on a binary ODF: "0 200", the title,
// the path, then the header of the data file for the program (symmetry codes, lattice, the
// four header reals), which the workbench reads from the file itself.
void describeOdfHeader(ConfigLines& cfg, DatasetRecord& record);

// <CODE>ReadCFG of a workbench on a binary ODF: reads <CODE>.CFG from its description, then the
// header of the DataFile it names, which replaces the title read from the file. A failing
// header read ends it with ErrorFlag -1 and no message. True when both succeeded.
bool odfReadCFG(const Program& program, DatasetRecord& record, const ConfigDescription& describe);

// The lattice of the file's header, for checking only: Frame6 with read-only TextA .. TextGamma
// and Label1 "(c / a)".
QGroupBox* headerLatticeFrame(QWidget* parent, const QString& caption);
// The six lattice boxes of `form` <- the record's lattice.
void showLattice(QWidget* form, const DatasetRecord& record);

}  // namespace quindol::kit
