#include "TextLines.h"

#include "ImportFailure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace import {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
// No line of the text layouts comes near this; a binary file's "lines" often do.
constexpr std::size_t kLongestLine = std::size_t{1} << 16;

}  // namespace

TextLines::TextLines(const std::filesystem::path& path) : fileName_(path.string()) {
    // Non-blocking, so a FIFO opens at once and is then refused instead of waited on.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0)
        throw ImportFailure("cannot open " + fileName_ + ": " + std::generic_category().message(errno));
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor_);
        descriptor_ = -1;
        throw ImportFailure(fileName_ + " is not a regular file");
    }
    buffer_.reserve(kBlockBytes + kLongestLine);
    // A binary file is told by a zero byte early on, before any layout is looked for.
    fill();
    const std::size_t zero = std::string_view(buffer_).substr(0, kLongestLine).find('\0');
    if (zero != std::string::npos) {
        const long long line = std::count(buffer_.begin(), buffer_.begin() + static_cast<long>(zero), '\n') + 1;
        throw ImportFailure(fileName_ + ", line " + std::to_string(line) + " holds a zero byte (byte "
                            + std::to_string(zero + 1) + "): this is a binary file, not a text export");
    }
}

TextLines::~TextLines() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string TextLines::where() const { return fileName_ + ", line " + std::to_string(number_); }

std::string TextLines::where(std::size_t column) const { return where() + ", column " + std::to_string(column); }

// Moves the bytes not yet returned to the front and reads the next block after them.
bool TextLines::fill() {
    if (atEnd_) return false;
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kBlockBytes);
    ssize_t got;
    do got = ::read(descriptor_, buffer_.data() + kept, kBlockBytes);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        buffer_.resize(kept);
        throw ImportFailure("cannot read " + fileName_ + ": " + std::generic_category().message(errno));
    }
    buffer_.resize(kept + static_cast<std::size_t>(got));
    if (got == 0) atEnd_ = true;
    return got > 0;
}

bool TextLines::next(std::string_view& line) {
    if (putBack_) {
        putBack_ = false;
        line = last_;
        return true;
    }
    std::size_t scanned = start_;
    std::size_t end;
    for (;;) {
        const char* found = static_cast<const char*>(
            std::memchr(buffer_.data() + scanned, '\n', buffer_.size() - scanned));
        if (found) {
            end = static_cast<std::size_t>(found - buffer_.data());
            break;
        }
        if (buffer_.size() - start_ > kLongestLine) {
            ++number_;
            throw ImportFailure(where() + " is longer than " + std::to_string(kLongestLine)
                                + " characters: this is not a text file of a known layout");
        }
        const std::size_t done = buffer_.size() - start_;
        if (!fill()) {
            if (buffer_.size() == start_) return false;  // the end, after a last line end
            end = buffer_.size();                       // a last line without a line end
            break;
        }
        scanned = start_ + done;
    }
    std::string_view text(buffer_.data() + start_, end - start_);
    start_ = end < buffer_.size() ? end + 1 : end;
    ++number_;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.find('\0') != std::string_view::npos)
        throw ImportFailure(where() + " holds a zero byte: this is a binary file, not a text export");
    last_ = text;
    line = text;
    return true;
}

}  // namespace import
