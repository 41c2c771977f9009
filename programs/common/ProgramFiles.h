#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// The files every computational program keeps: its status, its listing, and results that are
// written whole or not at all.
namespace programs {

// Writes `value` as the only line of "STATUS.TEX" in `directory` (created when missing).
// False when the file cannot be written.
bool writeStatus(const std::filesystem::path& directory, int value);

// Writes `bytes` to `path` through a temporary file in the same directory renamed over it, so
// an interrupted write leaves the old file whole. False when it cannot be written.
bool writeWholeFile(const std::filesystem::path& path, const std::string& bytes);

// The listing "<CODE>.LST": lines go to the file at once and stay there if the program ends
// unexpectedly. A listing that cannot be opened swallows its lines.
class Listing {
public:
    explicit Listing(const std::filesystem::path& path);

    void line(const std::string& text = std::string());

private:
    std::ofstream out_;
};

}  // namespace programs
