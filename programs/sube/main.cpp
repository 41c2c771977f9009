// SUBE: rectangular contour plots of ODF sections or pole figures on the screen, a printer or
// into PostScript files.
// No arguments: everything it reads and writes is in the current directory.
#include "SubeRun.h"
#include "QtOutput.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    drawing::QtOutput interactive(argc, argv);
    return sube::runSube(workingDirectory, interactive, std::cout);
}
