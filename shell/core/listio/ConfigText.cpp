/*
 * Checks titles and paths for characters the configuration format cannot carry, and words the
 * first one found into a message for the user. It also decides when a path needs quotes.
 */
#include "core/listio/ConfigText.h"

#include <QList>

namespace quindol {

namespace {

// Formats a code point as U+ with at least four uppercase hex digits; for example, 10 gives
// U+000A.
QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

bool isLineBreak(char32_t c) { return c == '\n' || c == '\r' || c == 0x0b || c == 0x0c || c == 0x85 || c == 0x2028 || c == 0x2029; }

}  // namespace

QString unwritableCharacter(QStringView text) {
    // The tests run in this order, so U+0085, which is also a control character, is described as a
    // line break.
    for (const char32_t c : text.toUcs4()) {
        if (c == '"') return QStringLiteral("a double quote (\")");
        if (isLineBreak(c)) return QStringLiteral("a line break (") + codePoint(c) + QLatin1Char(')');
        if (c == '\t') return QStringLiteral("a tab (U+0009)");
        if (QChar::category(c) == QChar::Other_Control)
            return QStringLiteral("the control character ") + codePoint(c);
    }
    return {};
}

QString unwritableTextMessage(const QString& what, QStringView text) {
    const QString character = unwritableCharacter(text);
    if (character.isEmpty()) return {};
    return what + QStringLiteral(" holds ") + character + QStringLiteral(", which a configuration file cannot carry.");
}

bool pathNeedsQuotes(QStringView path) { return path.contains(QLatin1Char(',')); }

}  // namespace quindol
