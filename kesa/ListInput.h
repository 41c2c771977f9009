#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Free-form input: numbers separated by blanks or commas, one read per record. A read that
// finds too few values on its line goes on to the next line; what is left of the last line
// read is passed over. Two commas with nothing between them leave that value unchanged, and
// a slash ends the read early, leaving the remaining values unchanged.
namespace kesa {

// Lines of a text stream, with carriage returns of DOS files removed.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // The next line, or nothing at the end of the input.
    std::optional<std::string> next();
    // The next line without consuming it.
    const std::string* peek();
    // Number of lines consumed so far.
    long lineNumber() const { return lineNumber_; }

private:
    std::istream& in_;
    std::optional<std::string> pending_;
    long lineNumber_ = 0;
};

enum class ReadStatus { Ok, EndOfFile, BadValue };

struct ReadOutcome {
    ReadStatus status = ReadStatus::Ok;
    long line = 0;          // line on which the read ended or failed
    std::string token;      // the offending text, for BadValue
    bool wantedInteger = false;
    // How many targets received a value; a null value or an early slash leaves the rest as
    // they were, so a reader that needs every value compares this with the number of targets.
    std::size_t assigned = 0;
    explicit operator bool() const { return status == ReadStatus::Ok; }
};

// One value to be read: an integer (32 or 64 bits, digits only) or a real.
using ListTarget = std::variant<int*, long long*, double*>;

// One free-form read. Values are stored as they are read, so after a failure the targets
// before the failing one hold their new values.
ReadOutcome readList(LineReader& lines, const std::vector<ListTarget>& targets);

// `text` as a message shows it: each control character (a NUL byte, which would end the
// message early) as \xNN.
std::string visibleText(const std::string& text);

// Parses one token; nothing when it is not a finite number of the wanted kind.
std::optional<double> parseReal(const std::string& token);
std::optional<int> parseInteger(const std::string& token);
std::optional<long long> parseLongInteger(const std::string& token);

}  // namespace kesa
