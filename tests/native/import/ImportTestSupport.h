#pragma once

#include "ImportRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace importtest {

namespace fs = std::filesystem;

inline fs::path fixture(const std::string& name) { return fs::path(IMPORT_FIXTURES) / name; }

// A fresh directory of the test's own.
inline fs::path scratchDirectory() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const fs::path dir = fs::temp_directory_path() / "quindol_import_tests" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the import with its report kept.
inline std::string import(const import::ImportOptions& options) {
    std::string report;
    import::runImport(options, [&report](const std::string& line) { report += line + "\n"; });
    return report;
}

// The names in `dir`, to see that nothing was left half written.
inline std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

struct Bunge {
    double phi1, Phi, phi2;  // degrees
};

// Orientations spread over the whole space, from a fixed seed.
inline std::vector<Bunge> randomOrientations(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Bunge> list;
    for (std::size_t i = 0; i < count; ++i)
        list.push_back({360.0 * unit(random), std::acos(2.0 * unit(random) - 1.0) * 180.0 / 3.14159265358979323846,
                        360.0 * unit(random)});
    return list;
}

}  // namespace importtest
