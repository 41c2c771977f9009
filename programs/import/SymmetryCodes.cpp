/*
 * Translates the symmetry numbers of .ang and .ctf headers into the crystal codes 1 to 11, and
 * names those codes for listings. Each Laue class goes to its rotation group, so .ang 43 (m-3m)
 * gives code 7, "432 (O)".
 */
#include "SymmetryCodes.h"

#include <array>

namespace import {

std::optional<int> crystalCodeOfAngSymmetry(int symmetry) {
    switch (symmetry) {
    case 1: return 1;    // -1
    case 2: return 2;    // 2/m, b along c
    case 22: return 3;   // mmm
    case 4: return 4;    // 4/m
    case 42: return 5;   // 4/mmm
    case 23: return 6;   // m-3
    case 43: return 7;   // m-3m
    case 3: return 8;    // -3
    case 32: return 9;   // -3m
    case 6: return 10;   // 6/m
    case 62: return 11;  // 6/mmm
    default: return std::nullopt;
    }
}

std::optional<int> crystalCodeOfLaueGroup(int laueGroup) {
    // Laue groups 1 .. 11 in their own order
    constexpr std::array<int, 11> kCodes{1, 2, 3, 4, 5, 8, 9, 10, 11, 6, 7};
    if (laueGroup < 1 || laueGroup > 11) return std::nullopt;
    return kCodes[static_cast<std::size_t>(laueGroup - 1)];
}

std::string crystalCodeName(int code) {
    constexpr std::array<const char*, 11> kNames{"1 (C1)",  "2 (C2)",  "222 (D2)", "4 (C4)",  "422 (D4)", "23 (T)",
                                                 "432 (O)", "3 (C3)",  "32 (D3)",  "6 (C6)",  "622 (D6)"};
    // Codes outside 1 to 11 give "?" instead of indexing past the table.
    if (code < 1 || code > 11) return "?";
    return kNames[static_cast<std::size_t>(code - 1)];
}

}  // namespace import
