// KESA: harmonic coefficients of the orientation distribution of individual orientations.
// No arguments: the configuration stands in the fixed directory, the files in the current one.
#include "KesaRun.h"
#include "OutputFiles.h"
#include "ProgramFiles.h"
#include "RunFiles.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

int main() {
    // Ended at its pause (the console closed, Ctrl-C), it leaves no half-written file behind.
    kesa::removeFreshFilesOnSignals();
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    if (error) workingDirectory = ".";
    // The configuration is read whole by the suite's input reader: a FIFO there never blocks.
    const kesa::WholeFileReader readInput = [](const std::filesystem::path& path) {
        programs::InputFile file = programs::readInputFile(path, std::uintmax_t{1} << 20);
        if (!file.bytes) throw std::runtime_error(file.error);
        return std::move(*file.bytes);
    };
    const kesa::RunEnvironment environment{kesa::fixedDirectoryFromEnvironment(), workingDirectory, readInput};
    return kesa::runKesa(environment, std::cin, std::cout);
}
