#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// Files a run writes, made so that nothing is lost when the run stops half way: each is
// created under a fresh name of its own (never an existing file, nor through a symbolic
// link), and a result replaces the file of its final name only once it is complete.
namespace kesa {

// A text file written line by line under a fresh name "<base>.<pid>-<n>~" in the directory of
// `base`; every failure throws std::runtime_error naming the file. The file is removed when
// the object goes away, unless it was renamed first.
class FreshTextFile {
public:
    explicit FreshTextFile(const std::filesystem::path& base);
    ~FreshTextFile();
    FreshTextFile(const FreshTextFile&) = delete;
    FreshTextFile& operator=(const FreshTextFile&) = delete;

    void line(const std::string& text);
    // Flushes and closes the file, reporting a failed write (a full disk).
    void close();
    // Closes the file and renames it to `target`, replacing what stands there (a symbolic link
    // itself, not the file it points to).
    void renameTo(const std::filesystem::path& target);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool kept_ = false;
    int slot_ = -1;  // where the signal handler finds the name, while the file is fresh
};

// Removes every fresh file still open (not yet renamed into place) when the program is ended
// by SIGTERM, SIGHUP or SIGINT, then ends it by that signal as before. A signal the program
// was started to ignore stays ignored. For the program's main, once.
void removeFreshFilesOnSignals();

// A result file: written under a fresh name and renamed over `path` by commit(). A directory
// at `path` is refused at once.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::filesystem::path& path);

    void line(const std::string& text) { file_.line(text); }
    void commit() { file_.renameTo(path_); }

private:
    static const std::filesystem::path& checked(const std::filesystem::path& path);

    std::filesystem::path path_;
    FreshTextFile file_;
};

}  // namespace kesa
