// QIMB2: a cubic orientation between Euler angles and (hkl)[uvw]. No arguments: every file
// stands in the current directory.
#include "QimbRun.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    return qimb::runQimb(workingDirectory, std::cout);
}
