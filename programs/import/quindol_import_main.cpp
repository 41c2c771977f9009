// quindol-import: the import of measured data from a shell, for batches (--help says how).
#include "CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return import::runCommandLine(arguments, std::cout, std::cerr);
}
