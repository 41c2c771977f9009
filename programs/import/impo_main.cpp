// IMPO: measured data imported. No arguments: its configuration, listing and status are in the
// current directory; the files it reads and writes are named in the configuration.
#include "ImpoRun.h"

#include <filesystem>
#include <iostream>

int main() {
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    return import::runImpo(workingDirectory, std::cout);
}
