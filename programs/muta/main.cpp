// MUTA2: one step on a binary ODF and its sections. No arguments: every file stands in the
// current directory.
#include "MutaRun.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    return muta::runMuta(workingDirectory, std::cout);
}
