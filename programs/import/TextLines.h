#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The lines of a measured-data file, read a block at a time so that a map of ten million
// points never sits in memory. Line ends of DOS files are taken off. Anything but a regular
// file (a FIFO, a device) is refused without waiting on it, and a zero byte or a line beyond
// any text layout's length says that a binary file was given by mistake.
namespace import {

class TextLines {
public:
    explicit TextLines(const std::filesystem::path& path);  // throws ImportFailure
    ~TextLines();
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    // The next line (valid until the next call), or false at the end of the file.
    bool next(std::string_view& line);
    // The line last returned is returned once more by the next call.
    void putBack() { putBack_ = true; }

    long long number() const { return number_; }      // of the line last returned
    const std::string& fileName() const { return fileName_; }
    // "<file>, line <n>" and "<file>, line <n>, column <c>", for messages.
    std::string where() const;
    std::string where(std::size_t column) const;

private:
    bool fill();

    std::string fileName_;
    int descriptor_ = -1;
    std::string buffer_;
    std::size_t start_ = 0;  // first byte of the buffer not yet returned
    bool atEnd_ = false;
    bool putBack_ = false;
    std::string_view last_;
    long long number_ = 0;
};

}  // namespace import
