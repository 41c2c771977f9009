// WEDR2: pole figures rewritten in the new or the old layout. No arguments: every file stands in
// the current directory.
#include "WedrRun.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    return wedr::runWedr(workingDirectory, std::cout);
}
