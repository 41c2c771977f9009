#pragma once

#include <QString>
#include <optional>

namespace quindol {

// How a file's bytes map to the editor's text, so that a save writes the file back in the
// form it was read: listings written by the programs are often Latin-1 with DOS line ends.
struct TextFileFormat {
    bool utf8 = true;                          // false: Latin-1, one byte per character
    QString lineBreak = QStringLiteral("\n");  // "\r\n" when the file used DOS line ends
};

struct TextFileContents {
    QString text;  // line breaks as "\n"
    TextFileFormat format;
};

// Reads a whole file as text. Empty result and `error` set when it cannot be read.
std::optional<TextFileContents> readTextFile(const QString& path, QString* error = nullptr);

// Writes the whole file (core/files/WholeFile.h): `text` followed by exactly one line break.
bool writeTextFile(const QString& path, const QString& text, const TextFileFormat& format,
                   QString* error = nullptr);

}  // namespace quindol
