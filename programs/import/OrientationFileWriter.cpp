/*
 * Writes an orientation file in three stages. The constructor writes the component-file header
 * that componentFileText gives for an empty list, with its sixth line replaced by a blank count
 * field, and add appends one "phi1 Phi phi2 weight" line per orientation. commit writes the final
 * count into that field at the recorded offset and puts the file in place. Calls must come in the
 * order constructor, any number of add, then one commit.
 */
#include "OrientationFileWriter.h"

#include "ImportFailure.h"
#include "ProgramRun.h"

#include <charconv>

namespace import {

namespace {

// Room for any count in the header's sixth line.
constexpr int kCountWidth = 12;

void appendFixed(std::string& line, double value, int decimals) {
    char buffer[64];
    // Fixed notation with the given decimals: 35.25 with 5 decimals becomes "35.25000".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    line.append(buffer, result.ptr);
}

}  // namespace

OrientationFileWriter::OrientationFileWriter(const std::filesystem::path& path, const texture::OrientationListHeader& header)
    : path_(path), file_(path) {
    if (!file_.ok()) throw ImportFailure("cannot create the result beside " + path.string());
    texture::OrientationListHeader h = header;
    h.conventionLetter = 'B';
    // The layout's own header lines; only the count of line 6 waits for the end.
    const std::string text = texture::componentFileText(h, {});
    std::size_t lineStart = 0;
    for (int line = 1; line < 6; ++line) lineStart = text.find('\n', lineStart) + 1;
    const std::size_t lineEnd = text.find('\n', lineStart);
    file_.write(std::string_view(text).substr(0, lineStart));
    countOffset_ = file_.size();
    file_.write(std::string(kCountWidth, ' ') + " 0");
    file_.write(std::string_view(text).substr(lineEnd));
}

void OrientationFileWriter::add(const std::array<double, 3>& bunge, double weight) {
    line_.clear();
    for (double angle : bunge) {
        appendFixed(line_, angle, 5);
        line_ += ' ';
    }
    appendFixed(line_, weight, 5);
    line_ += '\n';
    file_.write(line_);
    ++count_;
}

void OrientationFileWriter::commit() {
    file_.overwrite(countOffset_, programs::formatted("%*llu", kCountWidth, static_cast<unsigned long long>(count_)));
    if (!file_.commit()) throw ImportFailure("cannot write " + path_.string() + " (is the disk full?)");
}

}  // namespace import
