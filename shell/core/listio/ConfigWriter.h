#pragma once

#include "core/listio/ListItems.h"
#include "core/record/FixedText.h"

#include <QFile>
#include <QString>
#include <cstdint>

namespace quindol {

// Writes configuration and input files that the list reader reads back: one statement per
// line, values separated by one blank, titles between double quotes with all their
// characters, paths without quotes, numbers in plain decimal form (integers without a
// decimal point, reals in their shortest form that reads back to the same value, never with
// an exponent). Lines end with "\n"; texts are written as single-byte (Latin-1) characters.
class ConfigWriter {
public:
    explicit ConfigWriter(const QString& path);  // creates or overwrites the file
    ~ConfigWriter();
    ConfigWriter(const ConfigWriter&) = delete;
    ConfigWriter& operator=(const ConfigWriter&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // Line 1 of every configuration file: "0 200".
    void headerLine();

    // One statement: the items separated by blanks, then a line end.
    template <class... Items>
    void line(const Items&... items) {
        QString text;
        ((append(text, items)), ...);
        writeLine(text);
    }

    // Flushes and closes; false (with error()) when anything could not be written.
    bool close();

private:
    static void separate(QString& text) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
    }
    static void append(QString& text, std::int16_t v) { separate(text), text += QString::number(v); }
    static void append(QString& text, std::int32_t v) { separate(text), text += QString::number(v); }
    static void append(QString& text, float v);
    static void append(QString& text, double v);
    static void append(QString& text, const QString& path) { separate(text), text += path; }
    template <int N>
    static void append(QString& text, const FixedText<N>& title) {
        separate(text), text += QLatin1Char('"') + title.text() + QLatin1Char('"');
    }
    template <class T>
    static void append(QString& text, const Quoted<T>& item) {
        append(text, item.value);
    }
    static void append(QString& text, const Quoted<QString>& item) {
        separate(text), text += QLatin1Char('"') + item.value + QLatin1Char('"');
    }
    static void append(QString& text, const Dropped& item) { separate(text), text += item.written; }
    static void append(QString& text, const WholeLine& item) { separate(text), text += item.text; }

    void writeLine(const QString& text);

    QFile file_;
    QString error_;
};

}  // namespace quindol
