// DRUL: a colour display of up to 16 pole figures or ODF sections in a window that saves them.
// No arguments: everything it reads and writes is in the current directory.
#include "DrulRun.h"
#include "QtOutput.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    drawing::QtOutput interactive(argc, argv);
    return drul::runDrul(workingDirectory, interactive, std::cout);
}
