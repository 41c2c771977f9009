#pragma once

#include "ImportRun.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The shell command "quindol-import IN OUT [options]", for batches of files.
namespace import {

extern const char* const kUsage;

struct CommandLine {
    ImportOptions options;
    bool help = false;
    bool list = false;  // describe IN only
};

struct CommandLineRead {
    std::optional<CommandLine> command;
    std::string error;  // a usage error
};

CommandLineRead parseCommandLine(const std::vector<std::string>& arguments);

// The whole command: 0 on success, 1 when the import failed, 2 on a usage error.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace import
