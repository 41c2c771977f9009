/*
 * Shows the help topics in a window built around a QTextBrowser with Contents, Back, Forward and
 * Close buttons. openHelpViewer reuses the last viewer while it still exists and belongs to the
 * current modal window, otherwise creates one. showContext loads a topic file; a missing topic
 * falls back to the contents headed by a note, or to the note alone when no contents exist. noted_
 * tells whether the page shown carries that note.
 */
#include "help/HelpViewer.h"

#include "help/HelpTopics.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace quindol {

namespace {

// Becomes null by itself when the viewer is deleted, on close or together with its parent.
QPointer<HelpViewer> lastViewer;

QPushButton* addButton(QHBoxLayout& row, const char* objectName, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(objectName));
    // No button becomes the default that Enter presses.
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

// contentsPresent chooses between pointing at the contents and naming the empty help directory,
// escaped for HTML.
QString noteHtml(int context, bool contentsPresent) {
    QString note = QStringLiteral("<p style=\"background-color:#fff3c4; padding:6px\"><b>There is no "
                                  "help topic for context %1.</b> ")
                       .arg(context);
    note += contentsPresent
                ? QStringLiteral("The contents below lead to every topic that is installed.</p>")
                : QStringLiteral("No help topics are installed in %1.</p>")
                      .arg(helpDirectory().toHtmlEscaped());
    return note;
}

}  // namespace

// Qt::Window makes it a top-level window even with a parent.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormHELP"));
    setWindowTitle(QStringLiteral("QUINDOL Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone decides when the program ends

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("TextTopic"));
    // External links open outside; links between help files are followed inside the browser.
    browser_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    QPushButton* contents = addButton(*buttons, "CommandContents", "&Contents");
    QPushButton* back = addButton(*buttons, "CommandBack", "&Back");
    QPushButton* forward = addButton(*buttons, "CommandForward", "&Forward");
    buttons->addStretch();
    QPushButton* close = addButton(*buttons, "CommandClose", "C&lose");

    connect(contents, &QPushButton::clicked, this, [this] { showContext(kHelpContents); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Any new page clears the note flag and retitles the window from the page's own title.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        noted_ = false;
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("QUINDOL Help")
                                       : QStringLiteral("QUINDOL Help: ") + title);
    });
    // Both start disabled until the browser reports history to move through.
    back->setEnabled(false);
    forward->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(680, 760);
}

void HelpViewer::showContext(int context) {
    // Resetting the search path each time lets relative links resolve against the current help
    // directory.
    browser_->setSearchPaths({helpDirectory()});
    const QString file = helpTopicFile(context);
    if (file.isEmpty()) {
        showNoted(context);
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(file));
}

// The contents stand in for a missing topic, headed by a note; never an error box.
void HelpViewer::showNoted(int missingContext) {
    const QString contents = helpTopicFile(kHelpContents);
    if (contents.isEmpty()) {
        browser_->setHtml(noteHtml(missingContext, false));
        noted_ = true;
        return;
    }
    // The note is inserted at the top of the loaded contents and followed by a new block. noted_
    // is set after setSource because its sourceChanged handler clears the flag.
    browser_->setSource(QUrl::fromLocalFile(contents));
    QTextCursor cursor(browser_->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertHtml(noteHtml(missingContext, true));
    cursor.insertBlock();
    noted_ = true;
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Only a plain Escape closes the window; every other key goes to the default handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Empty when the page was set as HTML rather than loaded from a file.
QString HelpViewer::topicFile() const { return browser_->source().toLocalFile(); }

void openHelpViewer(int context) {
    // A window shown while a modal form is open must belong to that form, or the form
    // blocks its input; such a viewer closes with its form.
    QWidget* modal = QApplication::activeModalWidget();
    // A null modal matches a viewer without parent, so outside modal forms one viewer is reused;
    // otherwise a new viewer owned by the modal form takes the place of the last one.
    if (!lastViewer || lastViewer->parentWidget() != modal) lastViewer = new HelpViewer(modal);
    lastViewer->showContext(context);
    lastViewer->show();
    lastViewer->raise();
    lastViewer->activateWindow();
}

// Null when no viewer exists.
HelpViewer* currentHelpViewer() { return lastViewer.data(); }

}  // namespace quindol
