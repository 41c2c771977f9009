#include "ui/RunLogView.h"

#include <QFontDatabase>
#include <QTextCursor>

namespace quindol {

namespace {

constexpr int kMostLines = 200000;  // a long session drops its oldest lines, not the newest

QTextCharFormat plainFormat() { return {}; }

QTextCharFormat headingFormat() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat errorFormat() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(170, 0, 0));
    format.setBackground(QColor(255, 225, 225));
    return format;
}

}  // namespace

RunLogView::RunLogView(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("RunLogView"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setMaximumBlockCount(kMostLines);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool RunLogView::append(const RunRecord& record, const QString& fileProblem) {
    QStringList lines = {runHeading(record)};
    QString body = runEntry(record).section(QLatin1Char('\n'), 1);
    if (body.endsWith(QLatin1Char('\n'))) body.chop(1);
    if (!body.isEmpty()) lines += body.split(QLatin1Char('\n'));
    if (!fileProblem.isEmpty()) lines += QStringLiteral("(The run log file could not be written: %1)").arg(fileProblem);

    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    lastError_ = QTextCursor();
    bool first = document()->isEmpty();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!first) cursor.insertBlock();
        first = false;
        const bool error = i > 0 && (isErrorLine(lines[i]) || (!fileProblem.isEmpty() && i == lines.size() - 1));
        cursor.insertText(lines[i], i == 0 ? headingFormat() : error ? errorFormat() : plainFormat());
        if (error && lastError_.isNull()) {
            lastError_ = cursor;
            lastError_.movePosition(QTextCursor::StartOfBlock);
        }
    }
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
    return !lastError_.isNull();
}

void RunLogView::appendNote(const QString& lines, const QString& fileProblem) {
    QString text = lines;
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    QStringList all = text.split(QLatin1Char('\n'));
    if (!fileProblem.isEmpty()) all += QStringLiteral("(The run log file could not be written: %1)").arg(fileProblem);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : all) {
        if (!document()->isEmpty()) cursor.insertBlock();
        cursor.insertText(line, plainFormat());
    }
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

void RunLogView::showLastError() {
    if (lastError_.isNull()) return;
    setTextCursor(lastError_);
    centerCursor();
}

}  // namespace quindol
