#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace nuri {

enum class Task { PoleFigures, InversePoleFigures };

// One row of the direction table: a crystal direction (pole figures) or a sample direction
// (inverse pole figures) as H, K, L; Reduced 1 asks for the figure of even degrees only;
// Overlap n > 1 joins this row and the n - 1 rows after it into one figure, weighted by
// their weights (fractions: 0.5 for 50 %).
struct DirectionRow {
    int h = 0, k = 0, l = 0;
    int reduced = 0;
    int overlap = 1;
    double weight = 1.0;
};

// "VESK.CFG" as the NURI and VOKE workbenches write it. Only what the program needs is kept:
// the symmetry, lattice and degree of the coefficients come from the coefficient file itself.
struct NuriConfiguration {
    std::string title;
    std::string inputName;  // line 3 ("NURI.INP")
    int lmax = 0;
    Task task = Task::PoleFigures;
    std::vector<DirectionRow> rows;
};

struct NuriConfigurationRead {
    std::optional<NuriConfiguration> configuration;
    std::string error;  // why it cannot be used, naming the line
};

constexpr int kMaxRows = 42;

// Reads the file: line 7 holds Lmax and the row counts of the two tasks, exactly one of
// which is positive; then that many rows of H, K, L, Reduced, Overlap and weight.
NuriConfigurationRead readNuriConfiguration(std::istream& in);

}  // namespace nuri
