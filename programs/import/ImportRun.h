#pragma once

#include "ProgramRun.h"

#include <filesystem>
#include <string>
#include <vector>

// The import of a measured-data file: an EBSD map (".ang", ".ctf") into an orientation file,
// or diffractometer pole figures (".epf"/".raw", ".xrdml") into a pole-figure file. One driver
// for the suite's program and the shell command.
namespace import {

enum class InputFormat { Automatic, Ang, Ctf, Epf, Xrdml };

struct ImportOptions {
    std::filesystem::path input;
    std::filesystem::path output;
    InputFormat format = InputFormat::Automatic;
    int phase = 0;           // of an EBSD map; 0: its only phase
    double threshold = 0.0;  // 0: none; else the least confidence index (".ang") or the largest MAD (".ctf")
    bool weight = false;     // weight orientations by the confidence index (".ang") or band contrast (".ctf")
    std::string title;       // of the orientation file; empty: the phase's name and the map's file name
};

// The default FWHM written into an orientation file's header (what ZUDE smooths with).
constexpr double kImportedFwhm = 5.0;

// The layout of `path`: by its extension, else by its first line. Throws ImportFailure for a
// binary file or a text that is none of the four.
InputFormat detectFormat(const std::filesystem::path& path);
const char* formatName(InputFormat format);

// What a file holds, for a user choosing: its layout and, for a map, its phases
// ("1  Nickel  symmetry 43 -> crystal code 7 432 (O)").
std::vector<std::string> describeInput(const std::filesystem::path& path, InputFormat format);

// Imports, writing each line of what it did through `report`; the output is written whole
// or not at all. Throws ImportFailure naming the file, line and column of bad input.
void runImport(const ImportOptions& options, const programs::Report& report);

}  // namespace import
