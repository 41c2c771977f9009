#include "RunFiles.h"

#include <cstdlib>

namespace kesa {

std::filesystem::path fixedDirectoryFromEnvironment() {
    if (const char* fixed = std::getenv("QUINDOL_FIXED_DIR"); fixed && *fixed) return fixed;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".quindol";
}

std::string withoutTrailingBlanks(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string outputBaseName(const std::string& orientationFileName) {
    const std::string name = withoutTrailingBlanks(orientationFileName);
    const std::size_t slash = name.find_last_of('/');
    const std::size_t ownStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.find('.', ownStart);
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

}  // namespace kesa
