// The help viewer and the shipped help topics.
#include "core/ShellState.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QSet>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace quindol::testing {
namespace {

// The viewer finds its topics through WorkDir, so the fixture points WorkDir at the data directory
// of the source tree, where the shipped topics live.
const QString kShippedData = QStringLiteral(QUINDOL_SOURCE_DIR "/data");

// Every help context number a window or Help button of the workbench uses.
const int kContexts[] = {1,  2,  5,  16, 20, 21, 22, 23, 24, 25, 27, 28, 29, 33, 34, 35,
                         36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
                         52, 53, 54, 55, 57, 58, 60, 61, 62, 63, 64, 66, 68, 70, 71, 73,
                         77, 79, 81, 84, 86, 88, 90, 94, 96, 98, 100, 101, 103};

class HelpViewerTest : public ::testing::Test {
protected:
    // The constructor body runs after both members are built. The WorkDir set here therefore
    // overrides the reset done by TempWorkDir's constructor.
    HelpViewerTest() { shell().WorkDir = kShippedData; }
    FakeUi fakeUi;
    TempWorkDir work;  // resets the shell state; WorkDir is set back to the shipped data above
};

// Returns an empty string when the file cannot be opened, so a missing topic fails the title check
// instead of stopping the test.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each listed context must map to a non-empty file. Removing duplicates and comparing counts
// proves that no two contexts share a topic: if 20 and 21 gave the same file, the list would
// shrink by one and the count check would fail.
TEST_F(HelpViewerTest, EveryContextHasItsOwnTopic) {
    QStringList files;
    for (int context : kContexts) {
        const QString file = helpTopicFile(context);
        EXPECT_FALSE(file.isEmpty()) << "no topic for context " << context;
        files << file;
    }
    files.removeDuplicates();
    EXPECT_EQ(files.size(), static_cast<qsizetype>(std::size(kContexts)));
}

// Every shipped HTML topic must have a non-empty title, and every relative link must name an
// existing file. Each topic whose name does not start with "1-" must be linked from a "1-" topic,
// the contents.
TEST_F(HelpViewerTest, TopicsLinkOnlyToTopicsAndTheContentsReachEveryTopic) {
    const QDir dir(helpDirectory());
    const QStringList topics = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    // The capture stops at a quote or "#". So "a.html#part" is checked as "a.html", and a pure
    // in-page link "#x" gives no match.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    const QRegularExpression title(QStringLiteral("<title>[^<]+</title>"));
    QSet<QString> linkedFromContents;
    for (const QString& topic : topics) {
        SCOPED_TRACE(topic.toStdString());
        const QString html = readAll(dir.filePath(topic));
        EXPECT_TRUE(title.match(html).hasMatch());
        for (const auto& match : link.globalMatch(html)) {
            const QString target = match.captured(1);
            // Links beginning with "http" are neither checked for existence nor counted as
            // contents entries.
            if (target.startsWith(QLatin1String("http"))) continue;
            EXPECT_TRUE(dir.exists(target)) << "broken link " << target.toStdString();
            if (topic.startsWith(QLatin1String("1-"))) linkedFromContents.insert(target);
        }
    }
    for (const QString& topic : topics)
        if (!topic.startsWith(QLatin1String("1-")))
            EXPECT_TRUE(linkedFromContents.contains(topic)) << topic.toStdString() << " not in the contents";
}

// Context 16 must open the main-window topic directly: no note is shown and no message box
// appears.
TEST_F(HelpViewerTest, ShowsTheTopicOfAContext) {
    HelpViewer viewer;
    viewer.showContext(16);

    EXPECT_TRUE(viewer.topicFile().endsWith(QLatin1String("/16-main-window.html")));
    EXPECT_FALSE(viewer.showsNote());
    EXPECT_TRUE(viewer.windowTitle().startsWith(QLatin1String("QUINDOL Help: ")));
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
}

// A context with no topic falls back to the contents topic. A note heads the browser text, and
// still no message box appears.
TEST_F(HelpViewerTest, MissingTopicShowsTheContentsWithANote) {
    HelpViewer viewer;
    viewer.showContext(9999);

    EXPECT_TRUE(viewer.showsNote());
    EXPECT_EQ(viewer.topicFile(), helpTopicFile(kHelpContents));
    EXPECT_TRUE(viewer.browser()->toPlainText().startsWith(
        QLatin1String("There is no help topic for context 9999.")));
    EXPECT_TRUE(fakeUi.boxes.isEmpty());

    // Following a link leaves the note behind.
    viewer.showContext(36);
    EXPECT_FALSE(viewer.showsNote());
}

// An empty temporary WorkDir leaves no topics to find. The viewer must still open and explain this
// in its note rather than in a box.
TEST_F(HelpViewerTest, WithoutInstalledTopicsTheViewerStillOpensWithANote) {
    shell().WorkDir = work.path();
    HelpViewer viewer;
    viewer.showContext(16);

    EXPECT_TRUE(viewer.showsNote());
    EXPECT_TRUE(viewer.browser()->toPlainText().contains(QLatin1String("No help topics are installed")));
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
}

// openHelpViewer reuses the current viewer for a second context. While a modal dialog runs,
// however, it gives that dialog a viewer of its own as a child.
TEST_F(HelpViewerTest, OneViewerIsReusedAndAModalFormGetsItsOwn) {
    openHelpViewer(16);
    QPointer<HelpViewer> first = currentHelpViewer();
    openHelpViewer(1);
    EXPECT_EQ(currentHelpViewer(), first.data());
    EXPECT_TRUE(first->topicFile().endsWith(QLatin1String("/1-contents.html")));

    // While a modal form is open the viewer must belong to it, or the form would block it.
    QDialog form;
    QPointer<HelpViewer> fromForm;
    // The single-shot timer fires inside form.exec()'s event loop, so openHelpViewer runs while
    // the form is the active modal dialog. Closing the form then ends exec().
    QTimer::singleShot(0, [&] {
        openHelpViewer(36);
        fromForm = currentHelpViewer();
        form.close();
    });
    form.exec();
    ASSERT_TRUE(fromForm);
    EXPECT_EQ(fromForm->parentWidget(), &form);
    EXPECT_NE(fromForm.data(), first.data());
    first->close();
    fromForm->close();
}

// Escape is sent in turn to two child widgets found by object name. Closing on Escape must
// therefore work with focus on the topic text and on the contents button.
TEST_F(HelpViewerTest, EscapeClosesTheViewerWhereverTheFocusIs) {
    for (const char* focus : {"TextTopic", "CommandContents"}) {
        SCOPED_TRACE(focus);
        openHelpViewer(16);
        QPointer<HelpViewer> viewer = currentHelpViewer();
        ASSERT_TRUE(viewer);
        QWidget* target = viewer->findChild<QWidget*>(QLatin1String(focus));
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Escape);
        // Delivers pending deferred deletes so that a viewer closed through deleteLater is gone
        // before the check. The QPointer then reads null, which the check accepts as closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!viewer || !viewer->isVisible());
    }
}

}  // namespace
}  // namespace quindol::testing
