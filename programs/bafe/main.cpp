// BAFE: contour plots of pole figures or ODF sections on the screen, a printer or into
// PostScript files. No arguments: everything it reads and writes is in the current directory.
#include "BafeRun.h"
#include "QtOutput.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    drawing::QtOutput interactive(argc, argv);
    return bafe::runBafe(workingDirectory, interactive, std::cout);
}
