#include "LineEnds.h"

namespace tevi {
namespace {

bool isEndMark(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == '$' && line.find_first_not_of(" \t", first + 1) == std::string::npos;
}

}  // namespace

DosLines dosLineEnds(const std::string& bytes) {
    DosLines out;
    out.text.reserve(bytes.size() + bytes.size() / 16);
    std::size_t start = 0;
    long number = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        const std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        ++number;
        if (end == std::string::npos) {
            out.lastLineEnded = false;
            start = bytes.size();
        } else if (bytes[end] == '\n') {
            ++out.found.unix;
            start = end + 1;
        } else if (end + 1 < bytes.size() && bytes[end + 1] == '\n') {
            ++out.found.dos;
            start = end + 2;
        } else {
            ++out.found.macintosh;
            start = end + 1;
        }
        if (out.endMark) {
            ++out.linesAfterEndMark;
            continue;
        }
        if (isEndMark(line)) {
            out.endMark = number;
            continue;
        }
        out.text += line + "\r\n";
        ++out.lines;
    }
    return out;
}

}  // namespace tevi
