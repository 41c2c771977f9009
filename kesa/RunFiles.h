#pragma once

#include <filesystem>
#include <string>

// Where a run finds and leaves its files.
namespace kesa {

// The fixed directory of the configuration and status files: $QUINDOL_FIXED_DIR when set,
// else $HOME/.quindol.
std::filesystem::path fixedDirectoryFromEnvironment();

constexpr const char* kConfigurationFileName = "KESA.CFG";
constexpr const char* kStatusFileName = "STATUS.TEX";
constexpr const char* kScratchBaseName = "temp";

// `text` without its trailing blanks.
std::string withoutTrailingBlanks(const std::string& text);

// The orientation-file name without its trailing blanks, cut before the first "." of the
// file's own name (a "." in a directory part does not count); empty when the file's own
// name has no ".". The output files are this followed by ".HCC" and ".HCU".
std::string outputBaseName(const std::string& orientationFileName);

}  // namespace kesa
