/*
 * Parses the site-menus file line by line into menus and their entries. Keywords are matched
 * without regard to case. parseSiteMenus keeps what it has built so far and stops at the first bad
 * line, recording "line N: ...". readSiteMenus turns a failure to open the file into an error with
 * no menus.
 */
#include "special/SiteMenus.h"

#include "core/ShellState.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace quindol {

namespace {

bool isBatchName(const QString& name) {
    // The pattern is anchored, so a name with a dot, slash or blank fails: "GIMSO1" passes, but
    // "../X" does not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return plain.match(name).hasMatch();
}

// Splits "KEYWORD rest of line" at the first run of blanks.
std::pair<QString, QString> splitFirstWord(const QString& line) {
    const qsizetype blank = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (blank < 0) return {line, QString()};
    // The rest is trimmed, so "ITEM   CALC  Calc" gives "ITEM" and "CALC  Calc".
    return {line.left(blank), line.mid(blank).trimmed()};
}

QString lineError(int lineNumber, const QString& what) {
    return QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
}

}  // namespace

QString siteMenusPath() { return workPath(QStringLiteral("SITEMENUS.TXT")); }

SiteMenus parseSiteMenus(const QString& text) {
    SiteMenus result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming each line also drops a trailing carriage return left by CRLF text.
        const QString line = lines.at(i).trimmed();
        // Numbers count from 1 and include blank and comment lines, so they match the file as it
        // is seen in an editor.
        const int lineNumber = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;

        const auto [keyword, rest] = splitFirstWord(line);
        if (keyword.compare(QLatin1String("MENU"), Qt::CaseInsensitive) == 0) {
            if (rest.isEmpty()) {
                result.error = lineError(lineNumber, QStringLiteral("MENU needs a caption"));
                return result;
            }
            result.menus.append({rest, {}});
        } else if (keyword.compare(QLatin1String("ITEM"), Qt::CaseInsensitive) == 0) {
            const auto [batch, caption] = splitFirstWord(rest);
            if (result.menus.isEmpty()) {
                result.error = lineError(lineNumber, QStringLiteral("ITEM before the first MENU"));
                return result;
            }
            // Both "ITEM CALC" (no caption) and "ITEM a.b Calc" (bad name) end parsing here.
            if (caption.isEmpty() || (batch != QLatin1String("-") && !isBatchName(batch))) {
                result.error = lineError(
                    lineNumber, QStringLiteral("ITEM needs a batch name (or -) and a caption"));
                return result;
            }
            // A "-" is stored as an empty batch name, which FormLocal leaves without an action.
            result.menus.last().entries.append(
                {caption, batch == QLatin1String("-") ? QString() : batch});
        } else {
            result.error = lineError(lineNumber, QStringLiteral("unknown statement \"%1\"").arg(keyword));
            return result;
        }
    }
    return result;
}

SiteMenus readSiteMenus(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        SiteMenus result;
        result.error = file.errorString();
        return result;
    }
    // The file is decoded as UTF-8, and Text mode already turns CRLF into LF.
    return parseSiteMenus(QString::fromUtf8(file.readAll()));
}

}  // namespace quindol
