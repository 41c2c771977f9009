#pragma once

#include <filesystem>
#include <ostream>

// IMPO, the import as a program of the suite: its workbench writes "IMPO.CFG" into the working
// directory,
//   line 1  0 200
//   line 2  the title between double quotes (blank: the phase's name and the map's file name)
//   line 3  the measured-data file
//   line 4  the file to write
//   line 5  phase (0: the map's only one), quality threshold (0: none), weight flag (0 or 1)
// and the program writes "IMPO.LST", the output file, and "STATUS.TEX" last.
namespace import {

int runImpo(const std::filesystem::path& workingDirectory, std::ostream& console);

}  // namespace import
