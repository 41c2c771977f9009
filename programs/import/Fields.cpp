/*
 * Splits data lines into fields and turns fields into numbers. On a bad value it throws
 * ImportFailure naming the line and column from TextLines, or a place the caller gives. All three
 * number readers go through parseNumber, so they accept the same texts. They differ only in how
 * they name the place, and integerField also asks for a whole value.
 */
#include "Fields.h"

#include "ImportFailure.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace import {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string shown(std::string_view field) {
    // Quotes at most 24 characters of the field so that a long bad field does not swamp the
    // message; longer fields end in "...".
    constexpr std::size_t kShown = 24;
    std::string text(1, '"');
    text.append(field.substr(0, kShown));
    text.append(field.size() > kShown ? "...\"" : "\"");
    return text;
}

// A finite number filling the whole field, an optional leading "+" allowed.
bool parseNumber(std::string_view field, double& value) {
    // from_chars takes no leading "+", so it is dropped here: "+1.5" reads as 1.5. Leading blanks
    // still fail.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty()) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

}  // namespace

void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        const std::size_t first = i;
        while (i < line.size() && !blank(line[i])) ++i;
        // Runs of blanks give no empty fields, and an empty line gives none at all.
        if (i > first) fields.push_back(line.substr(first, i - first));
    }
}

void splitTabs(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t first = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', first);
        // Every tab closes a field, so two tabs in a row give an empty field and an empty line
        // gives one empty field; fields keep their places.
        fields.push_back(trimmedView(line.substr(first, tab == std::string_view::npos ? std::string_view::npos : tab - first)));
        if (tab == std::string_view::npos) break;
        first = tab + 1;
    }
}

std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

double realField(const TextLines& lines, std::string_view field, std::size_t column, const char* what) {
    double value = 0.0;
    if (!parseNumber(field, value))
        throw ImportFailure(lines.where(column) + " (" + what + "): " + shown(field) + " is not a finite number");
    return value;
}

int integerField(const TextLines& lines, std::string_view field, std::size_t column, const char* what) {
    double value = 0.0;
    // "3.0" and "3e0" read as 3, while "2.5" and values beyond the range of int are refused.
    if (!parseNumber(field, value) || value != std::floor(value) || std::fabs(value) > std::numeric_limits<int>::max())
        throw ImportFailure(lines.where(column) + " (" + what + "): " + shown(field) + " is not a whole number");
    return static_cast<int>(value);
}

double realValue(const std::string& where, std::string_view field, const char* what) {
    double value = 0.0;
    // Unlike realField, this trims the field first.
    if (!parseNumber(trimmedView(field), value))
        throw ImportFailure(where + " (" + what + "): " + shown(field) + " is not a finite number");
    return value;
}

}  // namespace import
