#pragma once

#include <vector>

// Rotation groups of the crystal and sample sides, how many symmetric functions each has per
// degree, and the basis entries those functions are built from.
namespace kesa {

// Rotation-group codes: cyclic 1, 2, 3, 4, 6 (order = code); dihedral 22, 32, 42, 62
// (main-axis order = code / 10); cubic 23 and 43.
enum class GroupKind { Cyclic, Dihedral, Cubic };

// The rotation-group code of a symmetry code 1 to 11; 0 for a code outside that range.
int rotationGroupCode(int symmetryCode);

GroupKind groupKind(int group);

// N(G, l): the number of functions of degree l that are invariant under group G.
int functionCount(int group, int l);

// One basis term: `index` is a >= 0, `signedIndex` is k with |k| = a; k < 0 selects the sine
// form, k > 0 the cosine form, k = 0 the constant form.
struct BasisEntry {
    int index;
    int signedIndex;
    bool operator==(const BasisEntry&) const = default;
};

// The entries the functions of group G at degree l are built from. Cyclic and dihedral
// groups: one entry per function. Group 43: the K = floor(l / 4) + 1 entries of indices
// 0, 4, 8, ... that the cubic combinations run over. Group 23: the entries of its subgroup
// 222, which its combinations run over.
std::vector<BasisEntry> basisList(int group, int l);

}  // namespace kesa
