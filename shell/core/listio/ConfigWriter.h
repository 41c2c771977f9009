#pragma once

#include "core/files/WholeFile.h"
#include "core/listio/ListItems.h"
#include "core/record/FixedText.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace quindol {

// Writes configuration and input files that the list reader reads back: one statement per
// line, values separated by one blank, titles between double quotes with all their
// characters, paths without quotes (between double quotes when they hold a comma), numbers in
// plain decimal form (integers without a decimal point, reals in their shortest form that reads
// back to the same value, never with an exponent). Lines end with "\n". Paths are written in
// UTF-8, the file system's encoding, so a program opens the file the user chose; titles and
// other texts as single-byte (Latin-1) characters, as the data files hold them.
//
// The file is written whole (core/files/WholeFile.h): it replaces the old one when it is closed
// with every line written; until then, and when anything fails, the old file stays as it was.
// A title or path that the format cannot carry (core/listio/ConfigText.h) fails the writer, so
// nothing is written.
class ConfigWriter {
public:
    explicit ConfigWriter(const QString& path);  // the file is created or replaced by close()
    ~ConfigWriter();
    ConfigWriter(const ConfigWriter&) = delete;
    ConfigWriter& operator=(const ConfigWriter&) = delete;

    bool ok() const { return error_.isEmpty() && file_.ok(); }
    QString error() const { return error_.isEmpty() ? file_.error() : error_; }

    // Line 1 of every configuration file: "0 200".
    void headerLine();

    // One statement: the items separated by blanks, then a line end.
    template <class... Items>
    void line(const Items&... items) {
        QByteArray text;
        ((append(text, items)), ...);
        writeLine(text);
    }

    // Writes the file; false (with error()) when anything could not be written. The file is
    // left untouched unless every line was written.
    bool close();

private:
    static void separate(QByteArray& text) {
        if (!text.isEmpty()) text += ' ';
    }
    static void append(QByteArray& text, std::int16_t v) { separate(text), text += QByteArray::number(v); }
    static void append(QByteArray& text, std::int32_t v) { separate(text), text += QByteArray::number(v); }
    static void append(QByteArray& text, float v);
    static void append(QByteArray& text, double v);
    void append(QByteArray& text, const QString& path);
    template <int N>
    void append(QByteArray& text, const FixedText<N>& title) {
        appendQuoted(text, title.text(), QStringLiteral("The title"));
    }
    template <class T>
    void append(QByteArray& text, const Quoted<T>& item) {
        append(text, item.value);
    }
    void append(QByteArray& text, const Quoted<QString>& item) {
        appendQuoted(text, item.value, QStringLiteral("The text"));
    }
    static void append(QByteArray& text, const Dropped& item) { separate(text), text += item.written.toLatin1(); }
    void append(QByteArray& text, const WholeLine& item);

    void appendQuoted(QByteArray& text, const QString& value, const QString& what);
    void refuse(const QString& problem);
    void writeLine(const QByteArray& text);

    WholeFileWriter file_;
    QString error_;  // a text the format cannot carry
    bool closed_ = false;
};

}  // namespace quindol
