#pragma once

#include "core/listio/ListItems.h"
#include "core/record/FixedText.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class QIODevice;

namespace quindol {

// Free-format list input, the one reader of every configuration and data text file of the suite.
//
// Values: blanks, commas and line ends separate them; reading goes on at the next line when a
// line runs out. A text value ends at a comma or a line end unless it stands between double
// quotes (what follows the closing quote up to the next comma or line end is dropped); the
// leading and trailing blanks of an unquoted text are dropped. A text value read as a QString
// (a path) is UTF-8 when its bytes are, else one Latin-1 character per byte; titles, quoted
// texts and whole lines are always one character per byte. Two commas with nothing
// between give an empty value (0 for a number), and so does an empty line where a text value
// is read at the start of a line (number reads pass over empty lines). After a value the
// reader passes over the blanks that follow and over one comma or one line end, so a line
// read that follows the last value of a line reads the next line, and one that follows a
// value in the middle of a line reads the rest of it.
//
// Failure is sticky: a missing file, the end of the file, a value that is not a number where a
// number is wanted, a number outside its type's range, or a line longer than MaxLineLength makes
// this read and every later one return false; error() then describes the first failure.
class ListReader {
public:
    static constexpr qsizetype MaxLineLength = 1 << 20;

    ListReader();  // closed
    explicit ListReader(const QString& path);
    static ListReader fromBytes(const QByteArray& bytes);
    ~ListReader();
    ListReader(ListReader&&) noexcept;
    ListReader& operator=(ListReader&&) noexcept;

    bool isOpen() const;
    bool ok() const;        // open, and no read has failed
    QString error() const;  // description of the first failure ("File not found", ...)
    void close();

    // True when no character is left (the file's end-of-file test).
    bool atEnd();

    // Values.
    bool read(std::int16_t& value);
    bool read(std::int32_t& value);
    bool read(float& value);
    bool read(double& value);
    bool read(QString& text);
    template <int N>
    bool read(FixedText<N>& text) {
        QString value;
        if (!readLatin1(value)) return false;
        text = value;
        return true;
    }
    template <class T>
    bool read(Quoted<T> item) {
        return read(item.value);
    }
    bool read(Quoted<QString> item) { return readLatin1(item.value); }
    bool read(const Dropped&);
    bool read(WholeLine item) { return readLine(item.text); }

    // The mirror of ConfigWriter::line: reads the items in order (free format; a line of the
    // file need not hold exactly these values).
    template <class... Items>
    bool line(Items&&... items) {
        return (read(items) && ...);
    }

    // Whole lines. readLine returns what is left of the current line and moves to the next.
    bool readLine(QString& line);
    bool skipLines(int count = 1);
    // The first line of a configuration file ("0 200"), which no reader interprets.
    bool headerLine() { return skipLines(1); }
    // Passes over what a value read left of its line; nothing when the last value ended its line.
    bool skipRestOfLine();
    // Takes up to `count` characters of the current line without passing its end. When the
    // line is empty, its line end is taken instead and `taken` is empty.
    bool takeChars(int count, QString& taken);

private:
    struct Source;
    enum class Token { Number, Text };

    bool fail(const QString& description);
    bool readToken(Token kind, QByteArray& token, bool& quoted);
    bool readLatin1(QString& text);
    bool readNumber(double& value);
    void passTerminator();
    int peekChar();
    int getChar();
    bool atLineEnd();
    void passLineEnd();

    std::unique_ptr<Source> source_;
    QString error_;
    bool midLine_ = false;  // the last value read did not end its line
};

}  // namespace quindol
