#pragma once

// The coefficient-file frame: the ODF input frame for the text coefficient files of the harmonic
// workbenches. The same title, path and Change File; the information frame "Information on
// Coefficient File " shows the symmetry codes, "Gauss Width" (TextInfo3) and "OD Index"
// (TextInfo4). Below it the degree row: "Maximum order of harmonics", the file's highest
// degree TextLold (read-only) and the degree to use TextLmax (declared by the workbench as
// its parameter of Lmax, so that Save reads it).

#include "core/record/DatasetRecord.h"
#include "kit/ConfigLines.h"
#include "kit/Module.h"

#include <QString>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QWidget;

namespace quindol::kit {

struct CoefficientFileFrame {
    QString caption = QStringLiteral("Input File Selection");
    QString fileCaption = QStringLiteral("File [ .H*]");
    QString sampleCaption = QStringLiteral("Sample Symmetry Code");
};
QGroupBox* coefficientFileFrame(QWidget* parent, const CoefficientFileFrame& parts = {});

// The frame of the ODF/MDF workbenches: the note on the kinds of coefficient file above it
// ("Coefficient file for ODF (fn.HCO,HOD) ..."), the "Sample" symmetry caption, added to `layout`.
void addOdfMdfCoefficientFrame(QWidget* parent, QBoxLayout* layout);

// "Maximum order of harmonics" (or `caption`) with TextLold and TextLmax, as a row of `layout`.
void addDegreeRow(QWidget* parent, QGridLayout* layout, int row,
                  const QString& caption = QStringLiteral("Maximum order of harmonics"));

// The coefficient file, read by ReadCoefficientHeader; the chooser's type word and pattern.
DataFileKind coefficientFile(const QString& typeWord = QStringLiteral("H??"),
                             const QString& pattern = QStringLiteral("*.h??"),
                             const QString& demoFile = QStringLiteral("DEMO1.HCa"));

// Record to frame: the header information; TextLold and TextLmax both show the file's highest
// degree, so the degree to use starts at the file's each time a file is shown.
void showCoefficientFileFrame(QWidget* form, const DatasetRecord& record);

// Lines 1 to 6 of the harmonic programs' configuration files: "0 200", the title, line 3, the
// symmetry codes, the lattice, then GaussWidth, OdIndex, OdSpare2 and FileLmax.
// Line 3 is the data file unless `inputCopy` names the program's input ("JEMA.INP"); when
// `readAs` is given, reading passes line 3 over and takes WorkDir/readAs as the data file.
struct CoefficientLine3 {
    QString inputCopy = {};
    QString readAs = {};
};
void describeCoefficientHeader(ConfigLines& cfg, DatasetRecord& record, const CoefficientLine3& line3 = {});

// The symmetry checks of the harmonic workbenches' ReadCFG.
Checks symmetryReadChecks();

// Save's check of the degree to use: above the file's highest degree or negative gives
// "L max is out of Range".
Check degreeWithinFileCheck();

}  // namespace quindol::kit
