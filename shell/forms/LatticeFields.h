#pragma once

#include <QStringList>

class QWidget;

namespace quindol {

// Object names of the six lattice boxes, lengths first.
QStringList latticeBoxNames();

// Enables the six lattice boxes of `form`, then fixes and disables the ones that the crystal
// symmetry code determines: the angles of codes 2 to 11 ("90" or "120"), and for the cubic
// codes 6 and 7 also the lengths ("1"). Code 1 (and any unknown code) leaves them all free.
void MiscLatticeDefaults(QWidget* form, int crystalSymmetry);

// Disables the six lattice boxes of `form`.
void MiscLatticeDisable(QWidget* form);

// Wires `ComboCrystalSymmetry` of `form` so that every change of its selection applies
// MiscLatticeDefaults with the position + 1.
void connectLatticeDefaults(QWidget* form);

}  // namespace quindol
