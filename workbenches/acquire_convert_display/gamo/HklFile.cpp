/*
 * Reads and writes GAMO's hkl files with the kit config-file helpers. Every name passes through
 * hklFilePath first, so a bare name refers to WorkDir. Reading fills the record only after the
 * whole first line has been read. Writing puts the lattice and symmetry first, then the non-empty
 * reflections.
 */
#include "acquire_convert_display/gamo/HklFile.h"

#include "core/ShellState.h"
#include "kit/ConfigLines.h"
#include "kit/ReflectionGrid.h"

#include <QDir>

namespace quindol {

// The name is trimmed so that spaces from a text box do not change the path. QDir::filePath
// returns a name that is already absolute unchanged.
QString hklFilePath(const QString& name) { return QDir(shell().WorkDir).filePath(name.trimmed()); }

QString readHklLattice(const QString& name, DatasetRecord& record) {
    // The numbers are read into a local array first, so the record keeps its lattice when the read
    // fails.
    float lattice[6] = {};
    const QString error = kit::readConfigFile(hklFilePath(name), [&lattice](kit::ConfigLines& cfg) {
        cfg.line(lattice[0], lattice[1], lattice[2], lattice[3], lattice[4], lattice[5]);
    });
    if (!error.isEmpty()) return error;
    record.LatticeA = lattice[0];
    record.LatticeB = lattice[1];
    record.LatticeC = lattice[2];
    record.LatticeAlpha = lattice[3];
    record.LatticeBeta = lattice[4];
    record.LatticeGamma = lattice[5];
    return {};
}

QString readHklFirstValue(const QString& name) {
    float first = 0;
    // The value is read only to prove that the file can be read; it is then dropped.
    return kit::readConfigFile(hklFilePath(name), [&first](kit::ConfigLines& cfg) { cfg.line(first); });
}

QString writeHklFile(const QString& name, DatasetRecord& r, int rows) {
    return kit::writeConfigFile(hklFilePath(name), [&r, rows](kit::ConfigLines& cfg) {
        cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma, r.CrystalSymmetry);
        // Rows are 1-based, and a row whose h, k and l are all 0 writes no line. With rows 1 and 3
        // filled and row 2 blank, the file gets two reflection lines.
        for (int i = 1; i <= rows; ++i)
            if (!kit::isEmptyReflection(r, i)) cfg.line(r.H[i], r.K[i], r.L[i]);
    });
}

}  // namespace quindol
