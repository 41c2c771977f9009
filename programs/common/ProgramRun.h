#pragma once

#include "ListInput.h"
#include "ProgramFiles.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

// The frame every computational program runs in, and small text helpers they share.
namespace programs {

// Ends a run with its reason in the listing.
struct ProgramFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes a line into the listing and onto the console.
using Report = std::function<void(const std::string&)>;

// Status 0 into `statusDirectory`, then `steps`; a ProgramFailure (or any other exception)
// goes into the listing as "*** <code> ERROR: <reason>" and leaves the status at 0, a
// completed run sets it to 1. Returns the exit code, 0 on success.
int runProgram(const std::string& code, const std::filesystem::path& statusDirectory, Listing& listing,
               std::ostream& console, const std::function<void(const Report&)>& steps);

// The whole text of an input file, or a ProgramFailure "cannot read <what>: <why>". A FIFO or
// anything else that is not a regular file is refused at once instead of waited on, and so is
// a file larger than `limit` bytes.
std::string inputText(const std::filesystem::path& path, const std::string& what,
                      std::uintmax_t limit = std::uintmax_t{1} << 30);

// printf into a string (lines of listings and labels; at most 511 characters).
template <typename... Values>
std::string formatted(const char* pattern, Values... values) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// `text` without the blanks and tabs around it.
std::string trimmed(const std::string& text);

// Why a free-form read failed, naming the line: the end of the file or the value that is not
// a number.
std::string describeRead(const kesa::ReadOutcome& outcome);

}  // namespace programs
