#pragma once

#include "core/record/DatasetRecord.h"

#include <QString>

namespace quindol {

// The hkl file of GAMO: line 1 the lattice parameters a, b, c, alpha, beta, gamma (and, in the
// files this workbench writes, the crystal-symmetry code), then one reflection h, k, l a line.

// The file a name stands for: a name without a directory is one in WorkDir, the directory
// Quinwork works in.
QString hklFilePath(const QString& name);

// The six lattice numbers of line 1 into the record's lattice fields; the record is left as it
// was when they cannot be read. Error text or empty.
QString readHklLattice(const QString& name, DatasetRecord& record);

// Whether the file opens and has a first value (the check of the default file). Error text or empty.
QString readHklFirstValue(const QString& name);

// Writes the record's lattice and crystal symmetry, then reflections 1 to `rows` whose h, k
// and l are not all 0, in row order. Error text or empty.
QString writeHklFile(const QString& name, DatasetRecord& record, int rows);

}  // namespace quindol
