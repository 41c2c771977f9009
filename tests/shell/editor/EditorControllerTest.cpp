// The File menu on the main window's editor: opening, the discard question, saving,
// closing, printing and the recent-file list.
#include "core/ShellState.h"
#include "editor/EditorController.h"
#include "shell/editor/MainWindowFixture.h"

#include <QDir>
#include <QTextCursor>

namespace quindol::testing {
namespace {

// Exact text of the question asked before unsaved typing is thrown away; it is compared whole, so
// any change to the wording fails the discard tests.
const QString kDiscard = QStringLiteral("Are you sure you want to discard any changes?");
// Exact text of the Yes/No question that Save asks when the editor already has a file name.
const QString kOverwrite = QStringLiteral("Overwrite existing file?");

// gtest builds a new fixture for every test, so each test's counts of boxes, dialog requests and
// beeps start from zero.
class EditorControllerTest : public MainWindowFixture {
protected:
    // Looks up the controller attached to the window; the dereference assumes the window always
    // has one.
    EditorController& editor() const { return *EditorController::of(*window); }

    // Writes the bytes under the work directory and returns the full path that the dialog is then
    // told to pick.
    QString fileWith(const QString& name, const QByteArray& bytes) const {
        work.write(name, bytes);
        return work.file(name);
    }
    // The path must be queued with the fake before the Open entry fires, because the dialog is
    // answered from that queue during the trigger; if a discard question cancels first, the queued
    // path is never taken.
    void openFromMenu(const QString& path) {
        fakeUi.chooseFile(path);
        action(QStringLiteral("MenuFileItem1")).trigger();
    }
    // Inserts at the editor's cursor, which sits at the start after an Open, so typing "typed "
    // into "first" gives "typed first".
    void type(const QString& typed) { text().insertPlainText(typed); }
    QString caption() const { return window->windowTitle(); }
};

TEST_F(EditorControllerTest, OpenShowsTheFileUnderItsPathAndPreparesTheDialog) {
    const QString path = fileWith(QStringLiteral("NOVE.LST"), "line one\nline two\n");
    // Before any file is open, the Close entry (item 4) is disabled; opening a file enables it.
    ASSERT_FALSE(editor().MenuFileItem(4)->isEnabled());

    openFromMenu(path);

    EXPECT_EQ(text().toPlainText(), QStringLiteral("line one\nline two\n"));
    EXPECT_EQ(caption(), QStringLiteral("QUINDOL: ") + path);
    EXPECT_EQ(editor().CurrentFileName(), path);
    EXPECT_TRUE(editor().MenuFileItem(4)->isEnabled());
    // Loading the file does not count as a change, so the flag reads 0.
    EXPECT_EQ(shell().TextChangedFlag, 0);
    ASSERT_EQ(fakeUi.fileRequests.size(), 1);
    const FileDialogRequest& request = fakeUi.fileRequests.first();
    const QStringList filters = request.filter.split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 4);
    EXPECT_EQ(filters.at(0), QStringLiteral("All Files (*)"));
    EXPECT_TRUE(filters.at(2).startsWith(QStringLiteral("Config Files")));
    // filterIndex counts from one, so 3 selects "Config Files" at list position 2.
    EXPECT_EQ(request.filterIndex, 3);  // the dialog still starts on the configuration files
    // The listings the programs write have a filter of their own.
    EXPECT_EQ(filters.at(3), QStringLiteral("Listings (*.lst *.LST)"));
    EXPECT_TRUE(request.mustExist);
    EXPECT_TRUE(request.confirmOverwrite);
    // With no typed text, opening asks no discard question.
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
}

TEST_F(EditorControllerTest, TypingThenOpenAsksTheDiscardQuestionAndCancelKeepsTheText) {
    const QString first = fileWith(QStringLiteral("A.LST"), "first");
    const QString second = fileWith(QStringLiteral("B.LST"), "second");
    openFromMenu(first);
    type(QStringLiteral("typed "));
    // A single typed insertion sets the change flag to 1.
    ASSERT_EQ(shell().TextChangedFlag, 1);

    fakeUi.answerNext(MsgAnswer::Cancel);
    openFromMenu(second);

    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("QUINDOL"));
    EXPECT_EQ(fakeUi.boxes[0].text, kDiscard);
    EXPECT_EQ(fakeUi.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(fakeUi.boxes[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(fakeUi.fileRequests.size(), 1) << "Cancel ends the action before the dialog";
    EXPECT_EQ(text().toPlainText(), QStringLiteral("typed first"));
    EXPECT_EQ(caption(), QStringLiteral("QUINDOL: ") + first);
    EXPECT_EQ(shell().TextChangedFlag, 1);

    fakeUi.answerNext(MsgAnswer::Ok);
    fakeUi.chooseFile(second);  // the file queued above was never asked for
    // With Ok the dialog runs and loads the second file, which clears the change flag.
    action(QStringLiteral("MenuFileItem1")).trigger();
    EXPECT_EQ(text().toPlainText(), QStringLiteral("second"));
    EXPECT_EQ(shell().TextChangedFlag, 0);
}

TEST_F(EditorControllerTest, OpeningTheSameFileAgainDoesNotRereadIt) {
    const QString path = fileWith(QStringLiteral("A.LST"), "as opened");
    openFromMenu(path);
    // The file changes on disk behind the editor; still seeing "as opened" shows that the second
    // Open of the same path read nothing.
    work.write(QStringLiteral("A.LST"), "changed on disk");

    openFromMenu(path);

    EXPECT_EQ(text().toPlainText(), QStringLiteral("as opened"));
    EXPECT_EQ(caption(), QStringLiteral("QUINDOL: ") + path);
    // Reopening the same path also adds no second recent entry.
    EXPECT_EQ(editor().RecentFileCount(), 1);
}

TEST_F(EditorControllerTest, SaveOnAnOpenedFileAsksBeforeOverwriting) {
    const QString path = fileWith(QStringLiteral("A.CFG"), "0 200\n");
    openFromMenu(path);
    type(QStringLiteral("edited "));

    // No to the overwrite question leaves the file and the change flag as they were; the question
    // comes with one beep.
    fakeUi.answerNext(MsgAnswer::No);
    action(QStringLiteral("MenuFileItem2")).trigger();
    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].text, kOverwrite);
    EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("QUINDOL"));
    EXPECT_EQ(fakeUi.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(fakeUi.beeps, 1);
    EXPECT_EQ(work.read(QStringLiteral("A.CFG")), QByteArray("0 200\n"));
    EXPECT_EQ(shell().TextChangedFlag, 1) << "the changes are still unsaved";

    fakeUi.answerNext(MsgAnswer::Yes);
    action(QStringLiteral("MenuFileItem2")).trigger();
    // The whole text "edited 0 200\n" is written plus one added line break, hence the doubled
    // "\n".
    EXPECT_EQ(work.read(QStringLiteral("A.CFG")), QByteArray("edited 0 200\n\n"));
    EXPECT_EQ(shell().TextChangedFlag, 0);
    EXPECT_EQ(fakeUi.fileRequests.size(), 1) << "Save on a named file shows no dialog";
}

TEST_F(EditorControllerTest, RecentFilesKeepTheOrderOpenedAndReopeningAddsNone) {
    QStringList paths;
    for (const char* name : {"A.LST", "B.LST", "C.LST"})
        paths << fileWith(QString::fromLatin1(name), name);
    ASSERT_FALSE(editor().MenuFileArray(0)->isVisible());

    for (const QString& path : paths) openFromMenu(path);
    // Reopening A neither adds an entry nor moves it, so the list stays A, B, C.
    openFromMenu(paths[0]);

    EXPECT_EQ(editor().recentFiles(), paths);
    EXPECT_EQ(editor().RecentFileCount(), 3);
    EXPECT_TRUE(editor().MenuFileArray(0)->isVisible());
    // Entry 2 shows paths[1], the second file opened, and its object name ends in the same index.
    EXPECT_EQ(editor().MenuFileArray(2)->text(), paths[1]);
    EXPECT_EQ(editor().MenuFileArray(2)->objectName(), QStringLiteral("MenuFileArray2"));

    // A recent entry opens its file.
    editor().MenuFileArray(2)->trigger();
    EXPECT_EQ(text().toPlainText(), QStringLiteral("B.LST"));
    EXPECT_EQ(caption(), QStringLiteral("QUINDOL: ") + paths[1]);
}

TEST_F(EditorControllerTest, AfterCloseSaveShowsTheSaveDialog) {
    openFromMenu(fileWith(QStringLiteral("A.LST"), "text"));
    // Item 4 closes the file: the caption reads Untitled, the text and file name are empty, Close
    // is disabled again and the change flag is 0.
    action(QStringLiteral("MenuFileItem4")).trigger();

    EXPECT_EQ(caption(), QStringLiteral("QUINDOL: Untitled"));
    EXPECT_TRUE(text().toPlainText().isEmpty());
    EXPECT_TRUE(editor().CurrentFileName().isEmpty());
    EXPECT_FALSE(editor().MenuFileItem(4)->isEnabled());
    EXPECT_EQ(shell().TextChangedFlag, 0);

    type(QStringLiteral("new text"));
    const QString target = work.file(QStringLiteral("NEW.TXT"));
    fakeUi.chooseFile(target);
    action(QStringLiteral("MenuFileItem2")).trigger();

    // Two requests: the first Open, and the Save As dialog that Save shows when there is no file
    // name.
    ASSERT_EQ(fakeUi.fileRequests.size(), 2);
    EXPECT_TRUE(fakeUi.boxes.isEmpty()) << "a new file needs no overwrite question";
    // The text is "new text" plus the one added line break.
    EXPECT_EQ(work.read(QStringLiteral("NEW.TXT")), QByteArray("new text\n"));
    EXPECT_EQ(editor().CurrentFileName(), target);
    EXPECT_EQ(caption(), QStringLiteral("QUINDOL: ") + target);
}

TEST_F(EditorControllerTest, CancelledDialogsChangeNothing) {
    const QString path = fileWith(QStringLiteral("A.LST"), "kept");
    openFromMenu(path);
    type(QStringLiteral("x"));

    fakeUi.answerNext(MsgAnswer::Ok);  // discard question of Open
    // Ok answers the discard question that Open asks; the Save As entry (item 3) asks none, which
    // is why only one box is counted below.
    for (const char* entry : {"MenuFileItem1", "MenuFileItem3"}) {
        fakeUi.cancelFileDialog();
        action(QString::fromLatin1(entry)).trigger();
    }

    // Three requests: the first Open and the two cancelled dialogs.
    EXPECT_EQ(fakeUi.fileRequests.size(), 3);
    EXPECT_EQ(fakeUi.boxes.size(), 1);
    // The "x" typed at the start is still there, the file name is unchanged and the file on disk
    // is untouched.
    EXPECT_EQ(text().toPlainText(), QStringLiteral("xkept"));
    EXPECT_EQ(editor().CurrentFileName(), path);
    EXPECT_EQ(shell().TextChangedFlag, 1);
    EXPECT_EQ(work.read(QStringLiteral("A.LST")), QByteArray("kept"));
}

// The text is written back followed by exactly one line break, in the file's own encoding
// and line ends.
TEST_F(EditorControllerTest, SavedFileGetsExactlyOneAddedLineBreak) {
    struct Case {
        const char* name;
        QByteArray onDisk;
        QByteArray saved;
    };
    // The added break follows the file's own line ends ("\r\n" in the DOS case), and Latin-1 and
    // UTF-8 bytes come back unchanged.
    const Case cases[] = {
        {"no final line break", "abc", "abc\n"},
        {"final line break", "abc\n", "abc\n\n"},
        {"empty", "", "\n"},
        {"DOS line ends", "a\r\nb\r\n", "a\r\nb\r\n\r\n"},
        {"Latin-1 bytes", "d\xe9j\xe0 vu", "d\xe9j\xe0 vu\n"},
        {"UTF-8", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9\n"},
    };
    // n numbers each case's input and output files. New names make each Open a real read, since
    // reopening the current path is skipped, and make each Save As target a new file, so no
    // overwrite question comes.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = fileWith(QStringLiteral("IN%1.TXT").arg(n), c.onDisk);
        openFromMenu(source);
        const QString target = work.file(QStringLiteral("OUT%1.TXT").arg(n++));
        fakeUi.chooseFile(target);
        action(QStringLiteral("MenuFileItem3")).trigger();
        // A missing output file compares as empty bytes, which fails every case because each
        // expected result holds at least the added line break.
        EXPECT_EQ(QFile(target).exists() ? work.read(QFileInfo(target).fileName()) : QByteArray(),
                  c.saved);
    }
}

TEST_F(EditorControllerTest, UnreadableFileIsReportedAndTheEditorKeepsItsText) {
    const QString good = fileWith(QStringLiteral("A.LST"), "good");
    openFromMenu(good);
    const QString missing = work.file(QStringLiteral("MISSING.LST"));

    // A path that does not exist and a directory each fail to open, and each gives one warning box
    // and one beep.
    openFromMenu(missing);
    openFromMenu(work.path());  // a directory cannot be read as text

    ASSERT_EQ(fakeUi.boxes.size(), 2);
    for (const auto& box : fakeUi.boxes) {
        EXPECT_EQ(box.title, QStringLiteral("QUINDOL"));
        EXPECT_EQ(box.text, QStringLiteral("Error encountered while trying to open file, please retry."));
        EXPECT_EQ(box.icon, MsgIcon::Warning);
    }
    EXPECT_EQ(fakeUi.beeps, 2);
    EXPECT_EQ(text().toPlainText(), QStringLiteral("good"));
    EXPECT_EQ(caption(), QStringLiteral("QUINDOL: ") + good);
    EXPECT_EQ(editor().CurrentFileName(), good);
    // The failed opens add nothing to the recent list.
    EXPECT_EQ(editor().recentFiles(), QStringList{good});
}

TEST_F(EditorControllerTest, UnwritableTargetIsReportedAndTheChangesStayUnsaved) {
    type(QStringLiteral("precious"));
    // The target directory does not exist, so the write fails.
    fakeUi.chooseFile(work.file(QStringLiteral("no-such-dir/OUT.TXT")));

    action(QStringLiteral("MenuFileItem3")).trigger();

    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].text, QStringLiteral("Error occurred trying to save file, please retry."));
    EXPECT_EQ(fakeUi.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fakeUi.beeps, 1);
    EXPECT_EQ(text().toPlainText(), QStringLiteral("precious"));
    // The failed save leaves the editor untitled and the text still marked as changed.
    EXPECT_TRUE(editor().CurrentFileName().isEmpty());
    EXPECT_EQ(shell().TextChangedFlag, 1);
}

TEST_F(EditorControllerTest, LargeFilesOpenWhole) {
    QByteArray big;
    const QByteArray line = "  1  2  3  0.1234E+01  0.5678E+02  listing line of a long run\n";
    while (big.size() < 1024 * 1024) big += line;  // far beyond the 64 KB of a classic text box
    openFromMenu(fileWith(QStringLiteral("BIG.LST"), big));

    // Every byte is ASCII and every line ends in "\n", so the character count equals the byte
    // count only if nothing was cut off.
    EXPECT_EQ(text().toPlainText().size(), big.size());
}

TEST_F(EditorControllerTest, PrintSendsTheSelectionOrTheWholeText) {
    text().setPlainText(QStringLiteral("first line\nsecond line\nthird"));
    QTextCursor cursor = text().textCursor();
    // "first " is 6 characters and "first line\n" is 11, so positions 6 to 17 select
    // "line\nsecond".
    cursor.setPosition(6);
    cursor.setPosition(17, QTextCursor::KeepAnchor);  // "line\nsecond"
    text().setTextCursor(cursor);

    // With the fake's selection choice off, the first print sends the whole text; with it on, the
    // second sends only the selection.
    action(QStringLiteral("MenuFileItem6")).trigger();
    fakeUi.printSelectionChosen = true;
    action(QStringLiteral("MenuFileItem6")).trigger();
    // Item 7 adds no printout and counts as one print setup.
    action(QStringLiteral("MenuFileItem7")).trigger();

    ASSERT_EQ(fakeUi.printed.size(), 2);
    EXPECT_EQ(fakeUi.printed[0], QStringLiteral("first line\nsecond line\nthird"));
    EXPECT_EQ(fakeUi.printed[1], QStringLiteral("line\nsecond"));
    EXPECT_EQ(fakeUi.printSetups, 1);
}

TEST_F(EditorControllerTest, ExitAsksTheDiscardQuestionFirst) {
    window->show();
    type(QStringLiteral("unsaved"));

    // Cancel on the discard question keeps the window open, and Ok lets Exit close it; each
    // attempt asks once, hence two boxes.
    fakeUi.answerNext(MsgAnswer::Cancel);
    action(QStringLiteral("MenuFileItem9")).trigger();
    EXPECT_TRUE(window->isVisible());

    fakeUi.answerNext(MsgAnswer::Ok);
    action(QStringLiteral("MenuFileItem9")).trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fakeUi.boxes.size(), 2);
}

}  // namespace
}  // namespace quindol::testing
