#pragma once

// Shared pieces of the small programs that stand in for the computational programs: each
// is started through Temp.BAT with WorkDir as its current directory.
#include <cstdlib>
#include <fstream>
#include <string>

namespace contract {

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::trunc);
    file << text;
}

inline std::string readFile(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The agreed fixed directory of the harmonic programs.
inline std::string fixedDirectory() {
    if (const char* fixed = std::getenv("QUINDOL_FIXED_DIR"); fixed && *fixed) return fixed;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.quindol";
}

}  // namespace contract
