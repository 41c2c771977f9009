#pragma once

#include <optional>
#include <string>

// The crystal symmetry codes of this system (1 "1", 2 "2", 3 "222", 4 "4", 5 "422", 6 "23",
// 7 "432", 8 "3", 9 "32", 10 "6", 11 "622": the rotation group, its n-fold axis along c) of the
// symmetry numbers the EBSD exports give. Orientations only see the rotations of a Laue class,
// so each class goes to its rotation group.
namespace import {

// The ".ang" symmetry number: 1 triclinic, 2 monoclinic (two-fold axis along c), 22
// orthorhombic, 4 and 42 tetragonal, 3 and 32 trigonal, 6 and 62 hexagonal, 23 and 43 cubic.
// Nothing for any other number (20 and 21, monoclinic with the axis along b or a, included).
std::optional<int> crystalCodeOfAngSymmetry(int symmetry);

// The ".ctf" Laue group 1 to 11: -1, 2/m, mmm, 4/m, 4/mmm, -3, -3m, 6/m, 6/mmm, m-3, m-3m.
std::optional<int> crystalCodeOfLaueGroup(int laueGroup);

// "432 (O)" for code 7: the international and Schoenflies symbols, for listings.
std::string crystalCodeName(int code);

}  // namespace import
