#pragma once

#include "OrientationListFile.h"
#include "StreamingWholeFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// An orientation file written as its orientations arrive: the header of the component-file
// layout (format 1, Bunge), its count of orientations filled in at the end, then one line per
// orientation, "phi1 Phi phi2 weight" in degrees with five decimals. Nothing is left at the
// result's name unless commit succeeds.
namespace import {

class OrientationFileWriter {
public:
    OrientationFileWriter(const std::filesystem::path& path, const texture::OrientationListHeader& header);

    void add(const std::array<double, 3>& bunge, double weight);
    std::uint64_t count() const { return count_; }
    // Fills in the count and puts the file in place; throws ImportFailure when it cannot.
    void commit();

private:
    std::filesystem::path path_;
    programs::StreamingWholeFile file_;
    std::uint64_t countOffset_ = 0;
    std::uint64_t count_ = 0;
    std::string line_;
};

}  // namespace import
