#include "XmlPull.h"

#include "ImportFailure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace import {

namespace {

bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':'
           || static_cast<unsigned char>(c) >= 0x80;
}

void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

XmlPull::XmlPull(std::string_view document, std::string fileName) : doc_(document), fileName_(std::move(fileName)) {
    if (doc_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // a byte-order mark
}

void XmlPull::fail(const std::string& why) const { throw ImportFailure(where(line_) + ": " + why); }

void XmlPull::advance(std::size_t count) {
    const std::size_t end = std::min(doc_.size(), at_ + count);
    line_ += std::count(doc_.begin() + static_cast<long>(at_), doc_.begin() + static_cast<long>(end), '\n');
    at_ = end;
}

void XmlPull::skipBlanks() {
    while (at_ < doc_.size() && std::isspace(static_cast<unsigned char>(doc_[at_]))) advance(1);
}

std::string XmlPull::name() {
    const std::size_t first = at_;
    while (at_ < doc_.size() && nameChar(doc_[at_])) ++at_;
    if (at_ == first) fail("a name is expected here");
    return std::string(doc_.substr(first, at_ - first));
}

std::string XmlPull::decoded(std::string_view raw, long line) const {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        if (end == std::string_view::npos || end - i > 12) throw ImportFailure(where(line) + ": a \"&\" that starts no reference");
        const std::string_view ref = raw.substr(i + 1, end - i - 1);
        if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "amp") out += '&';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (!ref.empty() && ref.front() == '#') {
            const bool hex = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X');
            const std::string digits(ref.substr(hex ? 2 : 1));
            char* stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (digits.empty() || *stop != '\0' || code == 0 || code > 0x10FFFF)
                throw ImportFailure(where(line) + ": the character reference &" + std::string(ref) + "; is not valid");
            appendUtf8(out, code);
        } else {
            throw ImportFailure(where(line) + ": the entity &" + std::string(ref)
                                + "; is not defined (entities are not expanded)");
        }
        i = end;
    }
    return out;
}

XmlEvent XmlPull::next() {
    XmlEvent event;
    if (pendingEnd_) {
        pendingEnd_ = false;
        event.kind = XmlEvent::Kind::End;
        event.name = pendingName_;
        event.line = line_;
        open_.pop_back();
        return event;
    }
    for (;;) {
        event.line = line_;
        if (at_ >= doc_.size()) {
            if (!open_.empty()) fail("the document ends inside <" + open_.back() + ">");
            if (!sawRoot_) fail("no element at all: this is not an XML document");
            event.kind = XmlEvent::Kind::Done;
            return event;
        }
        if (doc_[at_] != '<') {
            const std::size_t end = std::min(doc_.find('<', at_), doc_.size());
            const std::string_view raw = doc_.substr(at_, end - at_);
            advance(end - at_);
            if (open_.empty()) {
                if (raw.find_first_not_of(" \t\r\n") != std::string_view::npos) fail("text outside the document's element");
                continue;
            }
            event.kind = XmlEvent::Kind::Text;
            event.text = decoded(raw, event.line);
            return event;
        }
        const std::string_view rest = doc_.substr(at_);
        if (rest.substr(0, 4) == "<!--") {
            const std::size_t end = rest.find("-->");
            if (end == std::string_view::npos) fail("a comment that is never closed");
            advance(end + 3);
            continue;
        }
        if (rest.substr(0, 9) == "<![CDATA[") {
            const std::size_t end = rest.find("]]>");
            if (end == std::string_view::npos) fail("a CDATA section that is never closed");
            if (open_.empty()) fail("CDATA outside the document's element");
            event.kind = XmlEvent::Kind::Text;
            event.text = std::string(rest.substr(9, end - 9));
            advance(end + 3);
            return event;
        }
        if (rest.substr(0, 2) == "<!") fail("document type and entity declarations are refused");
        if (rest.substr(0, 2) == "<?") {
            const std::size_t end = rest.find("?>");
            if (end == std::string_view::npos) fail("a processing instruction that is never closed");
            advance(end + 2);
            continue;
        }
        if (rest.substr(0, 2) == "</") {
            advance(2);
            const std::string closing = name();
            skipBlanks();
            if (at_ >= doc_.size() || doc_[at_] != '>') fail("</" + closing + " is not closed by \">\"");
            advance(1);
            if (open_.empty() || open_.back() != closing)
                fail("</" + closing + "> closes " + (open_.empty() ? std::string("nothing") : "<" + open_.back() + ">"));
            open_.pop_back();
            event.kind = XmlEvent::Kind::End;
            event.name = closing;
            return event;
        }
        advance(1);
        if (open_.empty() && sawRoot_) fail("a second element after the document's element");
        event.kind = XmlEvent::Kind::Start;
        event.name = name();
        for (;;) {
            skipBlanks();
            if (at_ >= doc_.size()) fail("the document ends inside <" + event.name + ">");
            if (doc_[at_] == '>') {
                advance(1);
                break;
            }
            if (doc_.substr(at_, 2) == "/>") {
                advance(2);
                pendingEnd_ = true;
                pendingName_ = event.name;
                break;
            }
            std::string attribute = name();
            skipBlanks();
            if (at_ >= doc_.size() || doc_[at_] != '=') fail("the attribute " + attribute + " has no value");
            advance(1);
            skipBlanks();
            if (at_ >= doc_.size() || (doc_[at_] != '"' && doc_[at_] != '\'')) fail("the value of " + attribute + " is not quoted");
            const char quote = doc_[at_];
            const std::size_t end = doc_.find(quote, at_ + 1);
            if (end == std::string_view::npos) fail("the value of " + attribute + " is never closed");
            const long line = line_;
            const std::string_view raw = doc_.substr(at_ + 1, end - at_ - 1);
            advance(end + 1 - at_);
            event.attributes.emplace_back(std::move(attribute), decoded(raw, line));
        }
        open_.push_back(event.name);
        sawRoot_ = true;
        return event;
    }
}

}  // namespace import
