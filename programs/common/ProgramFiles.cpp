#include "ProgramFiles.h"

#include <system_error>

namespace programs {

namespace fs = std::filesystem;

bool writeStatus(const fs::path& directory, int value) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    return writeWholeFile(directory / "STATUS.TEX", std::to_string(value) + "\n");
}

bool writeWholeFile(const fs::path& path, const std::string& bytes) {
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return !error;
}

Listing::Listing(const fs::path& path) : out_(path, std::ios::trunc) {}

void Listing::line(const std::string& text) {
    if (out_) out_ << text << '\n' << std::flush;
}

}  // namespace programs
