/*
 * Puts a dataset record back to its default values: the data file names and the tensor title are
 * emptied, the titles blanked, the symmetry, lattice and Od fields zeroed, and every pole-figure
 * slot given its default.
 */
#include "core/record/DatasetRecord.h"

#include "core/ShellState.h"

namespace quindol {

void MiscInitODFdata(DatasetRecord& record) {
    // Nothing in here can fail; the flag is still cleared because callers test it.
    shell().ErrorFlag = 0;
    record.DataFile.clear();
    // Text75() is 75 blanks, so a cleared title still prints as a full-width field.
    record.Title = Text75();
    record.DataFile2.clear();
    record.Title2 = Text75();
    record.TensorTitle2.clear();
    record.Title3 = Text75();
    record.CrystalSymmetry = 0;
    record.SampleSymmetry = 0;
    record.LatticeA = record.LatticeB = record.LatticeC = 0;
    record.LatticeAlpha = record.LatticeBeta = record.LatticeGamma = 0;
    record.OdMax = record.OdSpare1 = record.OdIndex = record.OdSpare2 = 0;
    record.FormatOption = 0;
    record.NumPoleFigures = 0;
    // Every slot up to MaxPoleFigures is reset, not just the first NumPoleFigures; each gets
    // overlap 1, weight 100 and a theta range of 0 to 90.
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        record.H[i] = record.K[i] = record.L[i] = 0;
        record.Reduced[i] = 0;
        record.Overlap[i] = 1;
        record.Weight[i] = 100;
        record.ThetaMin[i] = 0;
        record.ThetaMax[i] = 90;
    }
}

}  // namespace quindol
