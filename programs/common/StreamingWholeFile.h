#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A result too large to build in memory, written whole or not at all: the bytes go to a
// freshly created file of its own in the same directory, which replaces the result only when
// the writer commits. A writer given up (destroyed without commit, or after any failed write)
// leaves nothing behind and the old result whole.
namespace programs {

class StreamingWholeFile {
public:
    explicit StreamingWholeFile(const std::filesystem::path& path);
    ~StreamingWholeFile();
    StreamingWholeFile(const StreamingWholeFile&) = delete;
    StreamingWholeFile& operator=(const StreamingWholeFile&) = delete;

    // False once anything failed (the file could not be created, the disk is full).
    bool ok() const { return descriptor_ >= 0 && !failed_; }

    void write(std::string_view bytes);
    std::uint64_t size() const { return written_ + buffer_.size(); }
    // Replaces bytes already written (a count left blank in a header until the end).
    void overwrite(std::uint64_t offset, std::string_view bytes);

    // Renames the file over the result; false (and nothing left) when any step failed.
    bool commit();

private:
    void flush();
    void abandon();

    std::filesystem::path path_;
    std::string temporary_;
    int descriptor_ = -1;
    bool failed_ = false;
    std::string buffer_;
    std::uint64_t written_ = 0;
};

}  // namespace programs
