/*
 * Lays out a label, the search field, Find Next, Close and a result label in one row, and searches
 * through QPlainTextEdit::find, which selects each match so the next search starts after it.
 */
#include "editor/FindBar.h"

#include "core/UiServices.h"
#include "editor/Selection.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quindol {

FindBar::FindBar(QPlainTextEdit& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("FindBar"));
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("FindText"));
    auto* next = new QPushButton(QStringLiteral("Find &Next"), this);
    next->setObjectName(QStringLiteral("FindNext"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("FindClose"));
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("FindResult"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(QStringLiteral("Find:"), this));
    layout->addWidget(text_, 1);
    layout->addWidget(next);
    layout->addWidget(close);
    layout->addWidget(result_);

    connect(text_, &QLineEdit::returnPressed, this, &FindBar::findNext);
    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        editor_.setFocus();
    });
    // Hidden until open() is called.
    hide();
}

QString FindBar::text() const { return text_->text(); }

void FindBar::open() {
    const QString selected = editorSelection(editor_);
    // A multi-line selection is not taken, since the field holds one line; the previous search
    // text then stays.
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n'))) text_->setText(selected);
    result_->clear();
    show();
    text_->setFocus();
    // Selected so typing replaces the old search text.
    text_->selectAll();
}

bool FindBar::findNext() {
    const QString wanted = text_->text();
    // Nothing to search: the bar is shown instead, with the selection as its text if there is one.
    if (wanted.isEmpty()) {
        open();
        return false;
    }
    bool found = editor_.find(wanted);
    if (!found) {
        // From the top again, leaving the cursor where it was when the text is nowhere.
        const QTextCursor before = editor_.textCursor();
        editor_.moveCursor(QTextCursor::Start);
        found = editor_.find(wanted);
        // Only the second miss restores the cursor; a hit after wrapping selects the first match
        // in the text.
        if (!found) editor_.setTextCursor(before);
    }
    result_->setText(found ? QString() : QStringLiteral("Not found"));
    if (!found) ui().beep();
    return found;
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        editor_.setFocus();
        // Esc is handled here; other keys get QWidget's default handling.
        return event->accept();
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quindol
