// Fuzzes a whole run: the input is a configuration file and an orientation file separated
// by a line "@@". Runs in a fresh temporary directory each time; names of other directories
// are passed over, so that the run cannot write anywhere else.
#include "KesaRun.h"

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
    std::ofstream(root / "work" / "KESA.INP", std::ios::binary) << orientations;

    std::istringstream input("\n");
    std::ostringstream console;
    kesa::runKesa({root / "fixed", root / "work"}, input, console);
    fs::remove_all(root);
    return 0;
}
