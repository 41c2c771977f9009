/*
 * Writes output through temporary files created beside their target names, which are renamed into
 * place when complete and removed otherwise. Each open temporary is recorded in a fixed slot
 * table, so the handler that removeFreshFilesOnSignals installs can unlink unfinished files and
 * then end the process by the same signal. FreshTextFile's destructor removes its file unless
 * renameTo succeeded.
 */
#include "OutputFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace kesa {
namespace {

namespace fs = std::filesystem;

// The fresh files now open, for the signal handler: fixed slots, so that it reads them without
// allocating. A slot is filled before it is marked used and unmarked before it is reused.
constexpr int kFreshSlots = 16;
struct FreshSlot {
    char path[4096];
    volatile std::sig_atomic_t used;
};
FreshSlot freshSlots[kFreshSlots];

int rememberFresh(const fs::path& path) {
    const std::string& name = path.native();
    // A path too long for a slot with its NUL, or a full table, gets slot -1: the destructor still
    // removes that file, but the signal handler does not.
    if (name.size() >= sizeof freshSlots[0].path) return -1;
    for (int i = 0; i < kFreshSlots; ++i) {
        if (freshSlots[i].used) continue;
        std::memcpy(freshSlots[i].path, name.c_str(), name.size() + 1);
        // The slot is marked used only after the copy, so the handler never sees a half-written
        // path.
        freshSlots[i].used = 1;
        return i;
    }
    return -1;
}

void forgetFresh(int slot) {
    if (slot >= 0) freshSlots[slot].used = 0;
}

extern "C" void removeFreshFilesAndEnd(int signalNumber) {
    for (FreshSlot& slot : freshSlots)
        if (slot.used) ::unlink(slot.path);
    // Restores the default action and raises the signal again, so the process ends with that
    // signal's usual status.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

std::runtime_error failure(const std::string& what, const fs::path& path) {
    // errno must still hold the error of the failing call when this message is built.
    return std::runtime_error(what + " " + path.string() + " (" + std::strerror(errno) + ")");
}

// Creates a file that did not exist; O_EXCL also refuses a symbolic link at the name.
std::FILE* createFresh(const fs::path& base, fs::path& created) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base;
        // Base "out.dat" gives, for example, "out.dat.1234-0~"; on EEXIST the next counter value
        // is tried, up to 100 times.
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

void removeFreshFilesOnSignals() {
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction current {};
        // A signal that is already ignored, as in a background process, stays ignored.
        if (::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = removeFreshFilesAndEnd;
        sigemptyset(&action.sa_mask);
        ::sigaction(signalNumber, &action, nullptr);
    }
}

FreshTextFile::FreshTextFile(const fs::path& base) {
    file_ = createFresh(base, path_);
    slot_ = rememberFresh(path_);
}

FreshTextFile::~FreshTextFile() {
    if (file_) std::fclose(file_);
    // Unless renameTo succeeded, the temporary is deleted, so an abandoned or failed run leaves no
    // partial output.
    if (!kept_) ::unlink(path_.c_str());
    forgetFresh(slot_);
}

void FreshTextFile::line(const std::string& text) {
    if (!file_ || std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fputc('\n', file_) == EOF)
        throw failure("cannot write the file", path_);
}

void FreshTextFile::close() {
    if (!file_) return;
    // The flush and the error flag are checked before closing so that an earlier write error is
    // reported; file_ is cleared either way, so a second close does nothing.
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) throw failure("cannot write the file", path_);
}

void FreshTextFile::renameTo(const fs::path& target) {
    close();
    // rename replaces an existing target in one step; on failure kept_ stays false and the
    // destructor removes the temporary.
    if (std::rename(path_.c_str(), target.c_str()) != 0) throw failure("cannot create the file", target);
    kept_ = true;
    forgetFresh(slot_);
    slot_ = -1;
}

const fs::path& ReplacingFile::checked(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow a link, so only a real directory at the name is refused;
    // passing an error code keeps a missing path from throwing.
    if (fs::is_directory(fs::symlink_status(path, error))) {
        errno = EISDIR;
        throw failure("cannot create the file", path);
    }
    return path;
}

// checked runs in the initialiser list, before file_ is built from path_.
ReplacingFile::ReplacingFile(const fs::path& path) : path_(checked(path)), file_(path_) {}

}  // namespace kesa
