/*
 * Holds the fixed entries of the forms' option lists and the procedures that fill combo boxes and
 * text boxes with them. The symmetry loaders reset the shared ErrorFlag and report a missing combo
 * as a procedure error; most other loaders fail silently and leave the list without a selection.
 * The entry lists are also available on their own for code that needs the texts.
 */
#include "forms/OptionLists.h"

#include "core/ShellState.h"
#include "forms/ProcedureError.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

const QString kNoCombo = QStringLiteral("No combo box to fill");

// Fills `combo` for a procedure that reports its own failures.
void loadReported(const QString& procedure, QComboBox* combo, const QStringList& entries) {
    // The flag is reset first so a missing combo is the only failure left to report;
    // reportProcedureError sets it to -1.
    shell().ErrorFlag = 0;
    if (!combo) return reportProcedureError(procedure, kNoCombo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(0);
}

// Refills `combo` and leaves it without a selection.
void reloadUnselected(QComboBox* combo, const QStringList& entries) {
    if (!combo) return;
    combo->clear();
    combo->addItems(entries);
    // Adding items to an empty combo selects the first one, so the selection is cleared explicitly
    // afterwards.
    combo->setCurrentIndex(-1);
}

}  // namespace

// Position i holds code i + 1; positions 5 and 6 ("T", "O", or "232", "432") are codes 6 and 7.
QStringList crystalSymmetrySymbols(bool schoenflies) {
    if (schoenflies)
        return {u"C1"_s, u"C2"_s, u"D2"_s, u"C4"_s, u"D4"_s, u"T"_s,
                u"O"_s,  u"C3"_s, u"D3"_s, u"C6"_s, u"D6"_s};
    return {u"1"_s, u"2"_s,  u"222"_s, u"4"_s, u"422"_s, u"232"_s,
            u"432"_s, u"3"_s, u"32"_s,  u"6"_s, u"622"_s};
}

QStringList sampleSymmetrySymbols(bool schoenflies) {
    if (schoenflies) return {u"C1"_s, u"C2"_s, u"D2"_s, u"C4"_s};
    // The fourth International entry is a single blank, so the list keeps four positions in both
    // notations.
    return {u"1"_s, u"2"_s, u"222"_s, u" "_s};
}

// Variant 0 has seven entries, variants 1 and 2 five, variant 3 four; all variants start with
// Roe/Matthies.
QStringList eulerConventionEntries(int variant) {
    const QString roe = u"Roe/Matthies (alpha,beta,gamma)"_s;
    const QString bunge = u"Bunge (phi1, PHI, phi2)"_s;
    const QString canova = u"Canova (omega,theta,phi)"_s;
    const QString kocks = u"Kocks (PSI,THETA,PHI)"_s;
    switch (variant) {
    case 0:
        return {roe,
                u"Matthies oblique (sigma)"_s,
                u"Bunge (phi1,PHI,phi2)"_s,
                kocks,
                u"Kocks oblique (nu)"_s,
                canova,
                u"Axis/Angle (phi,theta,omega)"_s};
    case 1: return {roe, bunge, canova, kocks, u"Axis-angle (phi,theta,omega)"_s};
    case 2: return {roe, bunge, canova, kocks, u"Spherical Coord."_s};
    case 3: return {roe, bunge, canova, kocks};
    default: return {};
    }
}

// Positions 3 and 4 share one pair; an unknown position, including -1 for no selection, gives an
// empty list.
QStringList sectionTypeEntries(int eulerPosition) {
    switch (eulerPosition) {
    case 0: return {u"gamma-beta (crystal)"_s, u"alpha-beta (sample)"_s};
    case 1: return {u"kappa-beta (crystal)"_s, u"alpha-beta (sample)"_s};
    case 2: return {u"phi2-PHI (crystal)"_s, u"phi1-PHI (sample)"_s};
    case 3:
    case 4: return {u"phi-THETA (crystal)"_s, u"PSI-THETA (sample)"_s};
    case 5: return {u"phi-theta (crystal)"_s, u"omega-theta (sample)"_s};
    case 6: return {u"omega "_s, u"      "_s};
    default: return {};
    }
}

void MiscLoadCrystalSymmetryOptions(int schoenflies, QComboBox* combo) {
    loadReported(u"MiscLoadCrystalSymmetryOptions"_s, combo, crystalSymmetrySymbols(schoenflies != 0));
}

void MiscLoadSampleSymmetryOptions(int schoenflies, QComboBox* combo) {
    loadReported(u"MiscLoadSampleSymmetryOptions"_s, combo, sampleSymmetrySymbols(schoenflies != 0));
}

void MiscLoadEulerOptions(int variant, QComboBox* combo) {
    shell().ErrorFlag = 0;
    if (!combo) return reportProcedureError(u"MiscLoadEulerOptions"_s, kNoCombo);
    // Adding to an empty box selects its first entry in Qt; the caller decides the selection.
    const bool wasEmpty = combo->count() == 0;
    combo->addItems(eulerConventionEntries(variant));
    if (wasEmpty) combo->setCurrentIndex(-1);
}

void MiscLoadSectionSymmetryOptions(QComboBox* combo) {
    reloadUnselected(combo, {u"No symmetry imposed"_s, u"2-fold in Z (Normal)"_s,
                             u"2-fold in X (Horizontal)"_s, u"Orthorhombic, 222"_s,
                             u"Axial around Z (Normal)"_s});
}

// With no Euler selection the list stays empty and unselected. A null combo returns without
// touching ErrorFlag.
void MiscLoadSectionTypes(QComboBox* sectionTypes, const QComboBox* euler) {
    if (!sectionTypes || !euler) return;
    sectionTypes->clear();
    sectionTypes->addItems(sectionTypeEntries(euler->currentIndex()));
    sectionTypes->setCurrentIndex(sectionTypes->count() > 0 ? 0 : -1);
}

void MiscLoadOutputDevices(QComboBox* combo) {
    reloadUnselected(combo, {u"HP Laser Jet"_s, u"HP Ink Jet"_s, u"BW Postscript Printer"_s,
                             u"VGA monitor (for check only)"_s, u"BW EPS on File (fn.eps)"_s,
                             u"BW PS on File (fn.ps)"_s});
}

void MiscLoadPlotterPorts(QComboBox* combo, int fileOnly) {
    if (fileOnly != 0)
        reloadUnselected(combo, {u"File / Monitor"_s});
    else
        reloadUnselected(combo, {u"LPT1"_s, u"LPT2"_s, u"LPT3"_s});
}

void MiscLoadSectorRanges(QComboBox* combo) {
    reloadUnselected(combo, {u"360"_s, u"180"_s, u"120"_s, u"90"_s, u"60"_s});
}

// The logarithmic series has 20 entries, the last three "0"; the linear one runs 20, 40, … 400.
QStringList contourLevels(int logarithmic) {
    if (logarithmic != 0)
        return {u"50"_s,   u"70"_s,   u"100"_s,  u"140"_s,  u"200"_s,   u"282"_s,  u"400"_s,
                u"565"_s,  u"800"_s,  u"1131"_s, u"1600"_s, u"2263"_s,  u"3200"_s, u"4625"_s,
                u"6400"_s, u"12400"_s, u"24800"_s, u"0"_s,  u"0"_s,     u"0"_s};
    QStringList levels;
    for (int i = 1; i <= 20; ++i) levels << QString::number(20 * i);
    return levels;
}

void MiscLoadContourLevels(int logarithmic, const QList<QLineEdit*>& levelBoxes) {
    const QStringList levels = contourLevels(logarithmic);
    // Stops at the shorter of the two lists and skips null boxes.
    for (qsizetype i = 0; i < levelBoxes.size() && i < levels.size(); ++i)
        if (levelBoxes.at(i)) levelBoxes.at(i)->setText(levels.at(i));
}

}  // namespace quindol
