#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small pull reader of XML documents, enough for instrument exports: elements, attributes,
// text, comments, CDATA and processing instructions. Document type and entity declarations are
// refused (no entity is ever expanded beyond the five predefined ones and character references),
// and so is a document whose elements do not nest. Every failure throws ImportFailure naming
// the file and the line.
namespace import {

struct XmlEvent {
    enum class Kind { Start, End, Text, Done };
    Kind kind = Kind::Done;
    std::string name;                                         // Start and End
    std::vector<std::pair<std::string, std::string>> attributes;  // Start
    std::string text;                                         // Text, entities replaced
    long line = 0;                                            // where it begins
};

class XmlPull {
public:
    XmlPull(std::string_view document, std::string fileName);

    XmlEvent next();
    std::string where(long line) const { return fileName_ + ", line " + std::to_string(line); }

private:
    [[noreturn]] void fail(const std::string& why) const;
    void advance(std::size_t count);
    std::string decoded(std::string_view raw, long line) const;
    std::string name();
    void skipBlanks();

    std::string_view doc_;
    std::string fileName_;
    std::size_t at_ = 0;
    long line_ = 1;
    std::vector<std::string> open_;
    bool pendingEnd_ = false;  // a self-closing element: its End comes next
    std::string pendingName_;
    bool sawRoot_ = false;
};

}  // namespace import
