/*
 * Finds the six lattice text boxes of a form by object name and locks the lengths and angles that
 * a crystal symmetry code determines. MiscLatticeDefaults always starts by enabling all six, then
 * fixes the determined ones. connectLatticeDefaults reapplies it whenever the symmetry combo's
 * selection changes.
 */
#include "forms/LatticeFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtDebug>

#include <array>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// Indexes into the box array, in the order of latticeBoxNames.
enum Box { A, B, C, Alpha, Beta, Gamma };

// A missing box, or a null form, leaves a null slot and logs a warning; callers skip null slots.
std::array<QLineEdit*, 6> latticeBoxes(QWidget* form) {
    std::array<QLineEdit*, 6> boxes{};
    const QStringList names = latticeBoxNames();
    for (int i = 0; i < 6; ++i) {
        boxes[i] = form ? form->findChild<QLineEdit*>(names.at(i)) : nullptr;
        if (!boxes[i]) qWarning("lattice box %s missing", qPrintable(names.at(i)));
    }
    return boxes;
}

// A fixed box shows the determined value and cannot be edited.
void fix(QLineEdit* box, const QString& text) {
    if (!box) return;
    box->setText(text);
    box->setEnabled(false);
}

}  // namespace

QStringList latticeBoxNames() {
    return {u"TextA"_s, u"TextB"_s, u"TextC"_s, u"TextAlpha"_s, u"TextBeta"_s, u"TextGamma"_s};
}

void MiscLatticeDefaults(QWidget* form, int crystalSymmetry) {
    // Enabling all boxes first lifts the locks left by the previously chosen symmetry.
    const auto boxes = latticeBoxes(form);
    for (QLineEdit* box : boxes)
        if (box) box->setEnabled(true);

    const bool cubic = crystalSymmetry == 6 || crystalSymmetry == 7;
    const bool hexagonal = crystalSymmetry >= 8 && crystalSymmetry <= 11;
    // Code 4 fixes alpha, beta and gamma at 90; code 9 fixes alpha and beta at 90 and gamma at
    // 120; code 6 also fixes A, B and C at 1. Code 1 fixes nothing.
    if (crystalSymmetry >= 2 && crystalSymmetry <= 11) {
        fix(boxes[Alpha], u"90"_s);
        fix(boxes[Beta], u"90"_s);
    }
    if (crystalSymmetry >= 3 && crystalSymmetry <= 7) fix(boxes[Gamma], u"90"_s);
    if (hexagonal) fix(boxes[Gamma], u"120"_s);
    if (cubic) {
        fix(boxes[A], u"1"_s);
        fix(boxes[B], u"1"_s);
        fix(boxes[C], u"1"_s);
    }
}

void MiscLatticeDisable(QWidget* form) {
    for (QLineEdit* box : latticeBoxes(form))
        if (box) box->setEnabled(false);
}

void connectLatticeDefaults(QWidget* form) {
    auto* combo = form ? form->findChild<QComboBox*>(u"ComboCrystalSymmetry"_s) : nullptr;
    if (!combo) {
        qWarning("ComboCrystalSymmetry missing");
        return;
    }
    // The guard makes the slot do nothing if the form is gone by the time the signal fires.
    QPointer<QWidget> target(form);
    QObject::connect(combo, &QComboBox::currentIndexChanged, form, [target](int index) {
        // A cleared list (index -1) is no choice; the reload that follows selects one.
        if (target && index >= 0) MiscLatticeDefaults(target, index + 1);
    });
}

}  // namespace quindol
