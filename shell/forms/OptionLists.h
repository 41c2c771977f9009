#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace quindol {

// The symbols of the crystal (codes 1 to 11) and sample (codes 1 to 4) symmetries, in code order.
QStringList crystalSymmetrySymbols(bool schoenflies);
QStringList sampleSymmetrySymbols(bool schoenflies);

// The entries of the Euler-convention list variants 0 to 3 (empty for any other variant).
QStringList eulerConventionEntries(int variant);

// The two section types offered for an Euler-combo position (empty for an unknown position).
QStringList sectionTypeEntries(int eulerPosition);

// The option-list procedures. Each clears its combo box, fills it and selects the first
// entry unless its comment says otherwise.

// Crystal symbols, Schoenflies when `schoenflies` is non-zero. ErrorFlag 0 on success.
void MiscLoadCrystalSymmetryOptions(int schoenflies, QComboBox* combo);
// Sample symbols, Schoenflies when `schoenflies` is non-zero. ErrorFlag 0 on success.
void MiscLoadSampleSymmetryOptions(int schoenflies, QComboBox* combo);
// Adds the variant's entries without clearing or selecting; the caller does both.
void MiscLoadEulerOptions(int variant, QComboBox* combo);
// Selects nothing.
void MiscLoadSectionSymmetryOptions(QComboBox* combo);
// Two entries depending on the Euler combo's position.
void MiscLoadSectionTypes(QComboBox* sectionTypes, const QComboBox* euler);
// Selects nothing.
void MiscLoadOutputDevices(QComboBox* combo);
// "File / Monitor" when `fileOnly` is non-zero, else the three printer ports. Selects nothing.
void MiscLoadPlotterPorts(QComboBox* combo, int fileOnly);
// 360, 180, 120, 90, 60. Selects nothing.
void MiscLoadSectorRanges(QComboBox* combo);

// The 20 contour levels: the logarithmic series when `logarithmic` is non-zero, else 20 x i.
QStringList contourLevels(int logarithmic);
// Fills the 20 level boxes of the contour-levels dialog (box i gets level i).
void MiscLoadContourLevels(int logarithmic, const QList<QLineEdit*>& levelBoxes);

}  // namespace quindol
