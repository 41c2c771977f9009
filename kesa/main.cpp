// KESA: harmonic coefficients of the orientation distribution of individual orientations.
// No arguments: the configuration stands in the fixed directory, the files in the current one.
#include "KesaRun.h"
#include "RunFiles.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    const kesa::RunEnvironment environment{kesa::fixedDirectoryFromEnvironment(), workingDirectory};
    return kesa::runKesa(environment, std::cin, std::cout);
}
