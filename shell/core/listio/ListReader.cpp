/*
 * Reads free-format list files through a buffered byte source. readToken splits values at blanks,
 * commas and line ends and records in midLine_ whether the last value left its line open; the
 * typed reads convert its bytes, with numbers going through readNumber and a range check per type.
 * The first failure is stored in error_, and every later read returns false at once by reporting
 * it again. Whole-line reads and character takes use the same source and set midLine_ themselves.
 */
#include "core/listio/ListReader.h"

#include "core/listio/PlainNumber.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace quindol {

namespace {

constexpr int EndOfFile = -1;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

}  // namespace

// Buffered byte source over a file or an in-memory copy.
struct ListReader::Source {
    std::unique_ptr<QIODevice> device;
    QByteArray buffer;
    qsizetype position = 0;

    int peek() {
        if (position >= buffer.size() && !refill()) return EndOfFile;
        // The cast keeps bytes above 127 positive, so no byte ever equals EndOfFile.
        return static_cast<unsigned char>(buffer[position]);
    }
    int get() {
        const int c = peek();
        if (c != EndOfFile) ++position;
        return c;
    }

private:
    bool refill() {
        if (exhausted || !device || !device->isOpen()) return false;
        constexpr qsizetype Chunk = 16 * 1024;
        // The buffer is sized for a full chunk, then shrunk to what the read delivered, so a short
        // last read leaves no stale bytes.
        buffer.resize(Chunk);
        const qint64 got = device->read(buffer.data(), Chunk);
        buffer.resize(got > 0 ? got : 0);
        position = 0;
        exhausted = got <= 0;  // end of file or a read error: no further attempts
        return !exhausted;
    }

    bool exhausted = false;
};

ListReader::ListReader() = default;

// source_ is made first and dropped on failure, so isOpen() is false for a missing or unreadable
// file; an empty path counts as missing.
ListReader::ListReader(const QString& path) : source_(std::make_unique<Source>()) {
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !file->exists()) {
        source_.reset();
        error_ = QStringLiteral("File not found");
        return;
    }
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {  // buffered here
        source_.reset();
        error_ = QStringLiteral("Permission denied");
        return;
    }
    source_->device = std::move(file);
}

// Wraps the bytes in an open QBuffer, so parsing runs exactly as it does for a file.
ListReader ListReader::fromBytes(const QByteArray& bytes) {
    ListReader reader;
    reader.source_ = std::make_unique<Source>();
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    reader.source_->device = std::move(buffer);
    return reader;
}

ListReader::~ListReader() = default;
ListReader::ListReader(ListReader&&) noexcept = default;
ListReader& ListReader::operator=(ListReader&&) noexcept = default;

bool ListReader::isOpen() const { return source_ != nullptr; }
// A closed reader is never ok, so every read on it fails with "Bad file name or number".
bool ListReader::ok() const { return source_ != nullptr && error_.isEmpty(); }
QString ListReader::error() const {
    if (!error_.isEmpty()) return error_;
    return source_ ? QString() : QStringLiteral("Bad file name or number");
}

void ListReader::close() {
    source_.reset();
    midLine_ = false;
}

// Keeps only the first description and always returns false, so callers can return fail(...)
// directly.
bool ListReader::fail(const QString& description) {
    if (error_.isEmpty()) error_ = description;
    return false;
}

int ListReader::peekChar() { return source_->peek(); }
int ListReader::getChar() { return source_->get(); }

bool ListReader::atEnd() { return !source_ || peekChar() == EndOfFile; }

bool ListReader::atLineEnd() {
    const int c = peekChar();
    return c == EndOfFile || isLineEnd(c);
}

void ListReader::passLineEnd() {
    // Takes one line end, treating \r\n as one; a lone \r or \n also ends the line.
    if (getChar() == '\r' && peekChar() == '\n') getChar();
}

// After a value: the blanks that follow it, then one comma or one line end.
void ListReader::passTerminator() {
    while (isBlank(peekChar())) getChar();
    // At end of file midLine_ goes false. Any other character after the blanks, such as the 3 in
    // "12 34" on a number line, leaves the reader mid-line.
    const int c = peekChar();
    if (c == ',') {
        getChar();
        midLine_ = true;
    } else if (isLineEnd(c)) {
        passLineEnd();
        midLine_ = false;
    } else {
        midLine_ = c != EndOfFile;
    }
}

bool ListReader::readToken(Token kind, QByteArray& token, bool& quoted) {
    token.clear();
    quoted = false;
    if (!ok()) return fail(error());
    // Blanks and line ends before a value are passed over, except that a text read at the
    // start of an empty (or blank) line is that line's empty value: an empty path or title
    // written on its own line reads back empty instead of taking the next line's value.
    for (;;) {
        const int c = peekChar();
        if (c == EndOfFile) return fail(QStringLiteral("Input past end of file"));
        // Example: after "7\n" midLine_ is false, so a text read at "\nX" returns empty and leaves
        // X for the next read, while a number read would pass over to X.
        if (kind == Token::Text && isLineEnd(c) && !midLine_) {
            passLineEnd();
            return true;
        }
        if (!isBlank(c) && !isLineEnd(c)) break;
        getChar();
    }
    if (peekChar() == ',') {  // nothing between two commas: an empty value
        getChar();
        midLine_ = true;
        return true;
    }
    QByteArray& bytes = token;
    // Example: the line "a,b" x,5 gives the text a,b; the blank and x are dropped, and the comma
    // is taken by passTerminator.
    if (peekChar() == '"') {
        quoted = true;
        getChar();
        // The quote ends the text; an unclosed quote ends at the line end.
        while (!atLineEnd() && peekChar() != '"') {
            if (bytes.size() >= MaxLineLength) return fail(QStringLiteral("Line too long"));
            bytes += char(getChar());
        }
        if (peekChar() == '"') getChar();
        // What stands between the closing quote and the next separator belongs to no value.
        while (!atLineEnd() && peekChar() != ',') getChar();
    } else {
        const bool number = kind == Token::Number;
        // A number also stops at a blank, so "1 2" gives two numbers, while a text keeps its inner
        // blanks, so "my file" stays one value.
        for (int c = peekChar(); c != EndOfFile && !isLineEnd(c) && c != ',' && !(number && isBlank(c));
             c = peekChar()) {
            if (bytes.size() >= MaxLineLength) return fail(QStringLiteral("Line too long"));
            bytes += char(getChar());
        }
        while (!bytes.isEmpty() && isBlank(bytes.back())) bytes.chop(1);
    }
    passTerminator();
    return true;
}

// A number token: optional sign, digits with an optional point, optional exponent
// (E or D, as older programs write it). Anything else is a type mismatch.
bool ListReader::readNumber(double& value) {
    QByteArray normal;
    bool quoted = false;
    if (!readToken(Token::Number, normal, quoted)) return false;
    // An unquoted empty token reads as 0; a quoted empty "" fails the check below as a type
    // mismatch.
    if (normal.isEmpty() && !quoted) {
        value = 0;
        return true;
    }
    // E, D and d all become e, so 1.5D3 reads as 1500.
    if (normal.startsWith('+')) normal.remove(0, 1);
    for (char& c : normal)
        if (c == 'E' || c == 'D' || c == 'd') c = 'e';
    // The character check only screens; parseDecimal, through parsed, decides about tokens such as
    // 1-2 that pass it.
    bool valid = !quoted && !normal.isEmpty();
    for (char c : normal)
        valid = valid && ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e');
    bool parsed = false;
    if (valid) value = parseDecimal(normal, &parsed);
    if (!parsed) return fail(QStringLiteral("Type mismatch"));
    if (!std::isfinite(value)) return fail(QStringLiteral("Overflow"));
    return true;
}

bool ListReader::read(std::int16_t& value) {
    double number = 0;
    if (!readNumber(number)) return false;
    const auto rounded = roundToInt16(number);
    if (!rounded) return fail(QStringLiteral("Overflow"));
    value = *rounded;
    return true;
}

bool ListReader::read(std::int32_t& value) {
    double number = 0;
    if (!readNumber(number)) return false;
    const auto rounded = roundToInt32(number);
    if (!rounded) return fail(QStringLiteral("Overflow"));
    value = *rounded;
    return true;
}

bool ListReader::read(float& value) {
    double number = 0;
    if (!readNumber(number)) return false;
    // Values beyond float's largest finite magnitude fail instead of becoming infinity; very small
    // values still round toward zero.
    if (std::fabs(number) > std::numeric_limits<float>::max()) return fail(QStringLiteral("Overflow"));
    value = static_cast<float>(number);
    return true;
}

bool ListReader::read(double& value) { return readNumber(value); }

bool ListReader::read(QString& text) {
    QByteArray bytes;
    bool quoted = false;
    text.clear();
    if (!readToken(Token::Text, bytes, quoted)) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Bytes that are not valid UTF-8 are read again as Latin-1, one character per byte, so a path
    // keeps every byte instead of getting replacement marks.
    text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);  // written by an older or foreign program
    return true;
}

bool ListReader::readLatin1(QString& text) {
    QByteArray bytes;
    bool quoted = false;
    text.clear();
    if (!readToken(Token::Text, bytes, quoted)) return false;
    text = QString::fromLatin1(bytes);
    return true;
}

bool ListReader::read(const Dropped&) {
    QString ignored;
    return read(ignored);
}

bool ListReader::readLine(QString& line) {
    line.clear();
    if (!ok()) return fail(error());
    // Unlike value reads, this does not pass over empty lines; it returns what remains of the
    // current line, which may be empty.
    if (atEnd()) return fail(QStringLiteral("Input past end of file"));
    QByteArray bytes;
    while (!atLineEnd()) {
        if (bytes.size() >= MaxLineLength) return fail(QStringLiteral("Line too long"));
        bytes += char(getChar());
    }
    passLineEnd();
    midLine_ = false;
    line = QString::fromLatin1(bytes);
    return true;
}

bool ListReader::skipLines(int count) {
    QString ignored;
    for (int i = 0; i < count; ++i)
        if (!readLine(ignored)) return false;
    return true;
}

bool ListReader::skipRestOfLine() {
    if (!ok()) return fail(error());
    // Nothing is skipped when the last value already took its line end; skipping then would eat
    // the following line.
    if (!midLine_) return true;
    while (!atLineEnd()) getChar();
    passLineEnd();
    midLine_ = false;
    return true;
}

bool ListReader::takeChars(int count, QString& taken) {
    taken.clear();
    if (!ok()) return fail(error());
    if (atEnd()) return fail(QStringLiteral("Input past end of file"));
    if (atLineEnd()) {
        passLineEnd();
        midLine_ = false;
        return true;
    }
    QByteArray bytes;
    while (bytes.size() < count && !atLineEnd()) bytes += char(getChar());
    taken = QString::fromLatin1(bytes);
    // midLine_ is set even when the take reached the line end, so a later skipRestOfLine still
    // takes that end. For example, count 3 on "ABCDE\n" gives ABC, then skipRestOfLine passes DE
    // and the line end.
    midLine_ = true;
    return true;
}

}  // namespace quindol
