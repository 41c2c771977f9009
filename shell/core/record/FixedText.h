#pragma once

#include <QString>

namespace quindol {

// A text of exactly N characters, as the data files and titles of the suite keep them:
// a longer value is cut to its first N characters, a shorter one is padded with blanks.
// Every place that prints such a field prints all N characters.
template <int N>
class FixedText {
public:
    static constexpr int size = N;

    FixedText() : text_(N, QLatin1Char(' ')) {}
    FixedText(const QString& value) : text_(fit(value)) {}  // NOLINT: assigning a QString cuts or pads
    FixedText(const char* value) : text_(fit(QString::fromLatin1(value))) {}  // NOLINT

    FixedText& operator=(const QString& value) {
        text_ = fit(value);
        return *this;
    }

    // All N characters, trailing blanks included.
    const QString& text() const { return text_; }
    // The text without its trailing blanks, for messages and form boxes that show it trimmed.
    QString trimmed() const {
        qsizetype end = text_.size();
        while (end > 0 && text_.at(end - 1) == QLatin1Char(' ')) --end;
        return text_.left(end);
    }
    bool isBlank() const { return trimmed().isEmpty(); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const FixedText& a, const QString& b) { return a.text_ == fit(b); }

private:
    static QString fit(const QString& value) {
        QString out = value.left(N);
        if (out.size() < N) out.append(QString(N - out.size(), QLatin1Char(' ')));
        return out;
    }

    QString text_;
};

using Text75 = FixedText<75>;
using Text1 = FixedText<1>;

}  // namespace quindol
