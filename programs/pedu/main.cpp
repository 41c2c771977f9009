// PEDU2: measured pole figures completed with recalculated ones. No arguments: every file
// stands in the current directory.
#include "PeduRun.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    return pedu::runPedu(workingDirectory, std::cout);
}
