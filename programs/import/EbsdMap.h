#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// An EBSD map as the vendors' text exports give it: the phases of its header, then its points
// one at a time.
namespace import {

struct EbsdPhase {
    int number = 0;                  // as the points name it
    std::string name;
    int vendorSymmetry = 0;          // the file's own symmetry number or Laue group
    int crystalCode = 0;             // this system's code; 0 when the file's number has none
    std::array<double, 6> lattice{1, 1, 1, 90, 90, 90};
};

struct EbsdPoint {
    std::array<double, 3> bunge{};  // phi1, Phi, phi2 in degrees
    int phase = 0;
    bool indexed = true;            // false: no solution (phase 0, no bands, the vendor's marks)
    bool solved = true;             // the point has a solution whatever its phase says
    double quality = 0.0;           // confidence index (".ang") or MAD (".ctf")
    double weight = 1.0;            // what a weighted import weights by
};

// What the user may choose the points by, and how the threshold reads.
struct QualityMeasure {
    std::string name;        // "confidence index", "MAD"
    bool higherIsBetter = true;
    std::string weightName;  // "confidence index", "band contrast"
    bool measured = true;         // the map has the quality's column
    bool weightMeasured = true;   // and the weight's
};

class EbsdReader {
public:
    virtual ~EbsdReader() = default;
    virtual const char* layout() const = 0;            // ".ang", ".ctf"
    virtual const std::vector<EbsdPhase>& phases() const = 0;
    virtual QualityMeasure quality() const = 0;
    // The next point, or false at the end of the map; a line that cannot be a point throws
    // ImportFailure naming the file, the line and the column.
    virtual bool next(EbsdPoint& point) = 0;
};

}  // namespace import
