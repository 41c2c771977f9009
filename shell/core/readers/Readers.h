#pragma once

#include "core/record/DatasetRecord.h"

namespace quindol {

// The data-file readers. Each sets ErrorFlag to 0 on entry; a missing, unreadable, truncated
// or malformed file is closed and gives ErrorFlag -1 without a message (the caller decides
// what to tell the user). Only the fields named are changed; fields read before a failure
// keep their new values.

// A pole-figure file (DataFile), 5 x 5 or hexagonal layout: Title, Title2, GridType, lattice
// and symmetry (when present), H, K, L, PoleFigureLabel, ThetaMin, ThetaMax, PhiMax,
// InfoValue, PlotSelected, DataMinimum, DataMaximum, NumPoleFigures. Shows one information
// box when the 42-pole-figure limit is reached.
void ReadPoleFigureFile(DatasetRecord& record);

// The 198-byte little-endian header of a binary ODF (DataFile): Title, Title3, symmetry,
// lattice, OdMax, OdSpare1, OdIndex, OdSpare2.
void ReadBinaryOdfHeader(DatasetRecord& record);

// The header of a harmonic-coefficient file (DataFile): Title, Title2, symmetry, lattice,
// GaussWidth, OdIndex, OdSpare2, FileLmax.
void ReadCoefficientHeader(DatasetRecord& record);

// An orientation (component) file (DataFile): Title, symmetry, lattice, Fon, DefaultFwhm,
// MinimumWeight, FileType, EulerLetter, EulerConvention, and the count of data lines
// (at most 500000) into NumOrientations (NumFibres becomes 0 when the count is positive);
// MoreOrientations says whether the count stopped there with lines left.
void ReadOrientationFileHeader(DatasetRecord& record);

// A fibre file (DataFile2): Title2, symmetry, lattice, Fon, DefaultFwhm, MinimumWeight,
// FileType, and the count of data lines into NumFibres (NumOrientations becomes 0 when the
// count is positive).
void ReadFibreFileHeader(DatasetRecord& record);

// A tensor file. Mode 1 reads DataFile2 (TensorTitle2) and closes it; mode 2 reads the next
// set of DataFile (Title, TensorTitle) from file number 1, opening it afresh when VeloNum is
// 1, and leaves it open for the caller. Both fill TensorKind and Tensor (6 x 6 for kind 4,
// the first three rows and columns for kind 2).
void ReadTensorFile(DatasetRecord& record, int mode);

// Largest number of data lines the orientation and fibre readers count: they probe a file, a
// program that reads it counts for itself.
inline constexpr std::int32_t MaxCountedLines = 500000;

}  // namespace quindol
