// DUMK2: a binary ODF from its standard listing. No arguments: every file stands in the
// current directory.
#include "DumkRun.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    return dumk::runDumk(workingDirectory, std::cout);
}
