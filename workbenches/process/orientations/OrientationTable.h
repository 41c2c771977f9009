#pragma once

#include "kit/Module.h"

#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;

namespace quindol {

// ZUDE and SAVU: two workbenches on one form shape over an orientation file (title, file,
// number of orientations; lattice; Euler convention shown only; crystal symmetry lists showing
// the file's codes; Run, Help, Close). A row says what each does its own way.
enum class OrientationMember { ZUDE, SAVU };

struct OrientationTable {
    OrientationMember member;
    kit::Program program;

    // The form
    QString formCaption;
    int helpButtonContext;
    QString fileFrameCaption;  // Frame4
    // ZUDE: the note, the ODF/MDF tabs over crystal and second symmetry, the options frame
    // and the input formats. SAVU: a crystal symmetry list and its misorientation options.
    bool selectsOrientations;
    QStringList selectionCaptions = {};  // Frame3: skip, use, phase, weight 1, 2 and 3
    // Frame5: SAVU's own options (Option1, Option2, ... with their FileType codes); without
    // captions the input formats 1 to 5 of the orientation file.
    QString choiceFrameCaption = {};
    QStringList choiceCaptions = {};
    QList<int> choiceCodes = {};

    // The data file
    QString demoFile;
    QString typeWord = {};                          // Change File through MiscChangeFile ...
    QString pattern = {};
    std::function<void(QLineEdit*)> chooser = {};   // ... or its own chooser
    kit::TrapBeep refreshBeep;
    QString refreshVerb;                       // "refresh" / "Refresh"

    // The record
    bool keepsRecord;        // SAVU keeps its record between openings
    bool savesConvention;    // ComboEuler read back into EulerConvention
    std::function<void(kit::ConfigLines&, DatasetRecord&)> configLines;
    QString crystalRangeMessage;  // after the file's header was read
    bool checksSampleSymmetry;    // then a sample symmetry 0 becomes 1 and 1 to 4 is checked
    kit::Checks saveChecks;
};

const OrientationTable& orientationTable(OrientationMember member);

}  // namespace quindol
