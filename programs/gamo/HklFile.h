#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace gamo {

struct Reflection {
    int h = 0, k = 0, l = 0;
};

// The hkl file: line 1 the lattice a, b, c, alpha, beta, gamma and (in files the workbench
// writes) the crystal symmetry code; every further line one reflection h, k, l.
struct HklFile {
    std::array<double, 6> lattice{1, 1, 1, 90, 90, 90};
    std::optional<int> crystalCode;
    std::vector<Reflection> reflections;
};

constexpr int kLargestIndex = 99;
constexpr std::size_t kMostReflections = 48;

// Reads and checks the text: a lattice that makes a cell, whole indices of -99 to 99 not all 0,
// 1 to 48 reflections (ProgramFailure naming the line otherwise). Empty lines are passed over.
HklFile readHklFile(const std::string& text);

}  // namespace gamo
