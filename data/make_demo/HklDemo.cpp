// The demonstration hkl file of the orientation plots (GAMO). Their orientation file is the
// component file DEMO1.CPa (StandardComponentDemo).
#include "HklDemo.h"

#include <cstdio>

namespace demo {

namespace {

constexpr int CubicCode = 7;  // crystal symmetry 432 (O)

}  // namespace

bool writeHklFiles(const std::string& directory) {
    FILE* file = std::fopen((directory + "/cub100.hkl").c_str(), "w");
    if (!file) return false;
    std::fprintf(file, "1 1 1 90 90 90 %d\n", CubicCode);
    for (const char* pole : {"1 0 0", "-1 0 0", "0 1 0", "0 -1 0", "0 0 1"}) std::fprintf(file, "%s\n", pole);
    return std::fclose(file) == 0;
}

}  // namespace demo
