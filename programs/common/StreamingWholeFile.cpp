#include "StreamingWholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace programs {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

}  // namespace

StreamingWholeFile::StreamingWholeFile(const std::filesystem::path& path) : path_(path) {
    // mkstemp creates a new name exclusively, so nothing planted beforehand is written through.
    temporary_ = path.string() + ".part-XXXXXX";
    descriptor_ = ::mkstemp(temporary_.data());
    if (descriptor_ < 0) {
        temporary_.clear();
        return;
    }
    ::fchmod(descriptor_, 0644);
    buffer_.reserve(kBufferBytes);
}

StreamingWholeFile::~StreamingWholeFile() { abandon(); }

void StreamingWholeFile::write(std::string_view bytes) {
    if (!ok()) return;
    if (buffer_.size() + bytes.size() > kBufferBytes) flush();
    if (bytes.size() >= kBufferBytes) {
        buffer_.assign(bytes);
        flush();
        return;
    }
    buffer_.append(bytes);
}

void StreamingWholeFile::flush() {
    const char* data = buffer_.data();
    std::size_t left = buffer_.size();
    while (ok() && left > 0) {
        const ssize_t done = ::write(descriptor_, data, left);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            failed_ = true;
            break;
        }
        data += done;
        left -= static_cast<std::size_t>(done);
        written_ += static_cast<std::uint64_t>(done);
    }
    buffer_.clear();
}

void StreamingWholeFile::overwrite(std::uint64_t offset, std::string_view bytes) {
    if (!ok()) return;
    flush();
    if (offset + bytes.size() > written_) {
        failed_ = true;
        return;
    }
    while (ok() && !bytes.empty()) {
        const ssize_t done = ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            failed_ = true;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
        offset += static_cast<std::uint64_t>(done);
    }
}

bool StreamingWholeFile::commit() {
    if (!ok()) {
        abandon();
        return false;
    }
    flush();
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (failed_ || !closed || ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

void StreamingWholeFile::abandon() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    failed_ = true;
}

}  // namespace programs
