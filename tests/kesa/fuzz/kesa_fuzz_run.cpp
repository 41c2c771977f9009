// Fuzzes a whole run: the input is a configuration file and an orientation file separated
// by a line "@@". The lines after the orientation file's seventh are repeated until the file
// has at least 600 lines, so that runs reach the moments (500 orientations and more) as well
// as the reference path. Runs in a fresh temporary directory each time; names of other
// directories are passed over, so that the run cannot write anywhere else.
#include "KesaRun.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find("\n@@\n");
    const std::string configuration = text.substr(0, split);
    const std::string orientations = split == std::string::npos ? std::string() : text.substr(split + 4);
    std::istringstream lines(configuration);
    std::string line;
    for (int i = 0; i < 3 && std::getline(lines, line); ++i)
        if (i == 2 && line.find('/') != std::string::npos) return 0;

    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kesa-fuzz-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "fixed");
    fs::create_directories(root / "work");
    std::ofstream(root / "fixed" / "KESA.CFG", std::ios::binary) << configuration;
    std::ofstream file(root / "work" / "KESA.INP", std::ios::binary);
    file << orientations;
    std::size_t body = 0;
    for (int line = 0; line < 7 && body != std::string::npos; ++line) {
        body = orientations.find('\n', body);
        if (body != std::string::npos) ++body;
    }
    if (body != std::string::npos && body < orientations.size()) {
        std::string repeated = orientations.substr(body);
        if (repeated.back() != '\n') repeated += '\n';
        const std::size_t lines = std::count(repeated.begin(), repeated.end(), '\n');
        for (std::size_t written = 7 + lines; written < 600; written += lines) file << repeated;
    }
    file.close();

    std::istringstream input("\n");
    std::ostringstream console;
    kesa::runKesa({root / "fixed", root / "work"}, input, console);
    fs::remove_all(root);
    return 0;
}
