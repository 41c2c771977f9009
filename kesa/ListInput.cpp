/*
 * Implements free-form list reading. LineReader supplies lines, with one line of lookahead.
 * splitFields cuts each line into values, null fields and a slash. readList walks the targets in
 * order, parses each non-empty field as an integer or a real, and stores it straight into its
 * target. The comma state is carried across every line of one read, so a value at the end of one
 * line and its comma on the next still count as one value. Reals also accept a D exponent, and
 * non-finite results are refused.
 */
#include "ListInput.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace kesa {
namespace {

// Only space and tab are blanks; any other control character stays inside a value token, and a
// token that starts with one has no digit and is refused.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Splits one line into fields: a value, an empty field for a null value, or "/" for the
// end of the read. `valuePending` carries across the lines of one read: true right after a
// value, so that the comma that follows it is only its separator; a comma met without a
// value before it (also at the start of a read) is a null value. The end of a line acts as
// a blank.
std::vector<std::string> splitFields(const std::string& line, bool& valuePending) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == ',') {
            // A comma with no value before it yields an empty field: "1,,2" gives "1", "", "2",
            // while "1, 2" gives "1", "2" because the first comma only separates the 1.
            if (!valuePending) fields.emplace_back();
            valuePending = false;
            ++i;
        } else if (c == '/') {
            // The slash stops the scan of this line; nothing after it is split, and readList ends
            // the read on it.
            fields.emplace_back("/");
            break;
        } else {
            // A value runs to the next blank, comma or slash, so "3/4" gives the value "3" and
            // then the end of the read.
            std::size_t end = i;
            while (end < line.size() && !isBlank(line[end]) && line[end] != ',' && line[end] != '/') ++end;
            fields.push_back(line.substr(i, end - i));
            valuePending = true;
            i = end;
        }
    }
    return fields;
}

}  // namespace

std::optional<std::string> LineReader::next() {
    // A line left by peek is handed out first; the counter is raised only now, because peek does
    // not consume.
    if (pending_) {
        std::optional<std::string> line = std::move(pending_);
        pending_.reset();
        ++lineNumber_;
        return line;
    }
    std::string line;
    if (!std::getline(in_, line)) return std::nullopt;
    // Only one trailing carriage return is removed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lineNumber_;
    return line;
}

const std::string* LineReader::peek() {
    if (!pending_) {
        std::string line;
        if (!std::getline(in_, line)) return nullptr;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pending_ = std::move(line);
    }
    // The pointer stays valid only until the next call to next, which moves the line out.
    return &*pending_;
}

std::string visibleText(const std::string& text) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass through unchanged; a tab (9) becomes "\x09" and DEL becomes
        // "\x7F".
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 15];
        }
    }
    return shown;
}

std::optional<double> parseReal(const std::string& token) {
    // sign, digits with at most one point (at least one digit), optional exponent
    std::size_t i = 0;
    // For "+1.5D3": the sign, then "1.5" (two digits, one point), then a D exponent of 3. A lone
    // "." or "+" has no digit and is refused.
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < token.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(token[i]))) ++digits;
        else if (token[i] == '.' && !point) point = true;
        else break;
    }
    if (digits == 0) return std::nullopt;
    const std::size_t mantissaEnd = i;
    std::string normal;  // only for a D exponent, which from_chars does not know
    if (i < token.size()) {
        const char e = static_cast<char>(std::toupper(static_cast<unsigned char>(token[i])));
        if (e != 'E' && e != 'D') return std::nullopt;
        std::size_t j = i + 1;
        if (j < token.size() && (token[j] == '+' || token[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < token.size() && std::isdigit(static_cast<unsigned char>(token[j]))) ++j;
        // An exponent letter needs at least one digit, and its digits must end the token, so "1E"
        // and "1E5x" are refused.
        if (j == exponentStart || j != token.size()) return std::nullopt;
        // The D is swapped for an e, so "1.5D3" becomes "1.5e3".
        if (e == 'D') normal = token.substr(0, mantissaEnd) + 'e' + token.substr(mantissaEnd + 1);
    }
    // Correctly rounded like strtod; from_chars takes no leading "+".
    const std::string& text = normal.empty() ? token : normal;
    // Only a leading plus is stripped; a minus stays, because from_chars accepts it.
    const std::size_t start = text[0] == '+' ? 1 : 0;
    double value = 0.0;
    const std::from_chars_result parsed = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // On a range error from_chars leaves value untouched, so strtod supplies it: infinity on
    // overflow, which isfinite then refuses.
    if (parsed.ec == std::errc::result_out_of_range) {
        // Overflow is refused below; underflow gives the tiny value or zero, as strtod does.
        value = std::strtod(text.c_str() + start, nullptr);
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> parseLongInteger(const std::string& token) {
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    // A bare sign or an empty token is refused; after the sign only digits are allowed, so no
    // point or exponent.
    if (i == token.size()) return std::nullopt;
    for (std::size_t j = i; j < token.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(token[j]))) return std::nullopt;
    // errno is cleared first, so that ERANGE can only come from this call, for a value beyond the
    // 64-bit range.
    errno = 0;
    const long long value = std::strtoll(token.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    return value;
}

std::optional<int> parseInteger(const std::string& token) {
    const std::optional<long long> value = parseLongInteger(token);
    // Narrows to 32 bits, refusing for example "2147483648".
    if (!value || *value < -2147483648LL || *value > 2147483647LL) return std::nullopt;
    return static_cast<int>(*value);
}

ReadOutcome readList(LineReader& lines, const std::vector<ListTarget>& targets) {
    ReadOutcome outcome;
    std::size_t next = 0;
    // Shared by every line of this read; it starts false, so a comma at the very start is a null
    // value.
    bool valuePending = false;
    while (next < targets.size()) {
        std::optional<std::string> line = lines.next();
        // Recorded even at the end of the input, as the number of lines consumed so far.
        outcome.line = lines.lineNumber();
        if (!line) {
            outcome.status = ReadStatus::EndOfFile;
            return outcome;
        }
        for (const std::string& field : splitFields(*line, valuePending)) {
            // The slash ends the read with status Ok and leaves the remaining targets unchanged;
            // assigned tells the caller how many were set.
            if (field == "/") return outcome;
            // An empty field is a null value: its target keeps its value but still uses up its
            // position.
            if (!field.empty()) {
                const ListTarget& target = targets[next];
                if (std::holds_alternative<int*>(target) || std::holds_alternative<long long*>(target)) {
                    const std::optional<long long> value = parseLongInteger(field);
                    int* const* narrow = std::get_if<int*>(&target);
                    // Both integer kinds are parsed at 64 bits; an int target then also refuses
                    // values outside the 32-bit range, reporting the token and that an integer was
                    // wanted.
                    if (!value || (narrow && (*value < -2147483648LL || *value > 2147483647LL))) {
                        outcome.status = ReadStatus::BadValue;
                        outcome.token = field;
                        outcome.wantedInteger = true;
                        return outcome;
                    }
                    if (narrow) **narrow = static_cast<int>(*value);
                    else *std::get<long long*>(target) = *value;
                    ++outcome.assigned;
                } else {
                    const std::optional<double> value = parseReal(field);
                    if (!value) {
                        outcome.status = ReadStatus::BadValue;
                        outcome.token = field;
                        return outcome;
                    }
                    *std::get<double*>(target) = *value;
                    ++outcome.assigned;
                }
            }
            // Once every target has had its turn the read ends, and the rest of this line is
            // dropped; the next read starts on a fresh line.
            if (++next == targets.size()) return outcome;
        }
    }
    return outcome;
}

}  // namespace kesa
