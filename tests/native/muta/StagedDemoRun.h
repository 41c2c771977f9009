#pragma once

#include "KesaTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// A staged program run as the workbench runs it on its demonstration file: the configuration
// the workbench writes and the data file copied beside it, the command word started in the
// work directory with nothing on its standard input.
namespace staged {

inline std::string demoFile(const std::string& name) {
    return kesa::testing::readFile(std::string(QUINDOL_SOURCE_DIR "/data/workdir/") + name);
}

// Writes the files (name, bytes) into `work`, runs `command` there and returns its status file.
inline std::string runStaged(const std::string& command, const std::filesystem::path& work,
                             const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [name, bytes] : files) kesa::testing::writeFile(work / name, bytes);
    const std::string line = "cd \"" + work.string() + "\" && \"" + QUINDOL_STAGE_DIR + "/" + command
                             + "\" < /dev/null > console.out 2>&1";
    if (std::system(line.c_str()) != 0) return "exit code not 0: " + kesa::testing::readFile(work / "console.out");
    return kesa::testing::readFile(work / "STATUS.TEX");
}

}  // namespace staged
