// TEVI2: a pole-figure file rewritten with DOS line ends. No arguments: every file stands in
// the current directory.
#include "TeviRun.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    return tevi::runTevi(workingDirectory, std::cout);
}
