#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace quindol {

// The editor's selected text with ordinary line breaks (QTextCursor marks line ends inside a
// selection with the Unicode paragraph separator).
inline QString editorSelection(const QPlainTextEdit& editor) {
    QString text = editor.textCursor().selectedText();
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

}  // namespace quindol
