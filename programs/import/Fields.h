#pragma once

#include "TextLines.h"

#include <string>
#include <string_view>
#include <vector>

// The values of a data line, and their numbers checked one by one: a value that is not a
// finite number is named with its line and column.
namespace import {

// The fields of `line` separated by blanks and tabs (runs of them count as one).
void splitFields(std::string_view line, std::vector<std::string_view>& fields);
// The fields separated by single tabs (a phase line whose name holds blanks).
void splitTabs(std::string_view line, std::vector<std::string_view>& fields);

// `text` without the blanks and tabs around it.
std::string_view trimmedView(std::string_view text);

// The number `field`, the `column`-th value of the line last read from `lines`, called `what`.
double realField(const TextLines& lines, std::string_view field, std::size_t column, const char* what);
int integerField(const TextLines& lines, std::string_view field, std::size_t column, const char* what);

// The same for text that is not read line by line (a header value); `where` names its place.
double realValue(const std::string& where, std::string_view field, const char* what);

}  // namespace import
