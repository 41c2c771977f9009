#include "OutputFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kesa {
namespace {

namespace fs = std::filesystem;

std::runtime_error failure(const std::string& what, const fs::path& path) {
    return std::runtime_error(what + " " + path.string() + " (" + std::strerror(errno) + ")");
}

// Creates a file that did not exist; O_EXCL also refuses a symbolic link at the name.
std::FILE* createFresh(const fs::path& base, fs::path& created) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base;
        candidate += "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + "~";
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw failure("cannot create the file", base);
        }
        std::FILE* file = ::fdopen(fd, "w");
        if (!file) {
            ::close(fd);
            ::unlink(candidate.c_str());
            throw failure("cannot create the file", base);
        }
        created = std::move(candidate);
        return file;
    }
    throw failure("cannot create the file", base);
}

}  // namespace

FreshTextFile::FreshTextFile(const fs::path& base) { file_ = createFresh(base, path_); }

FreshTextFile::~FreshTextFile() {
    if (file_) std::fclose(file_);
    if (!kept_) ::unlink(path_.c_str());
}

void FreshTextFile::line(const std::string& text) {
    if (!file_ || std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fputc('\n', file_) == EOF)
        throw failure("cannot write the file", path_);
}

void FreshTextFile::close() {
    if (!file_) return;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) throw failure("cannot write the file", path_);
}

void FreshTextFile::renameTo(const fs::path& target) {
    close();
    if (std::rename(path_.c_str(), target.c_str()) != 0) throw failure("cannot create the file", target);
    kept_ = true;
}

const fs::path& ReplacingFile::checked(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        errno = EISDIR;
        throw failure("cannot create the file", path);
    }
    return path;
}

ReplacingFile::ReplacingFile(const fs::path& path) : path_(checked(path)), file_(path_) {}

}  // namespace kesa
