/*
 * Runs the File menu of the main window's editor: it builds the nine fixed entries plus a hidden
 * separator that heads the list of files opened since start-up, and answers each entry. Opening
 * and saving go through the ui() dialogs and boxes, then through readTextFile and writeTextFile,
 * keeping the file's encoding and line ends in format_. The window caption doubles as the record
 * of which file is shown, and the shared text-changed flag decides whether open, close and exit
 * ask before discarding the text. Recent entries are only appended here, never removed.
 */
#include "editor/EditorController.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "editor/Selection.h"
#include "editor/StandardKeys.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>

namespace quindol {

namespace {

const QString kTitle = QStringLiteral("QUINDOL");
const QString kUntitled = QStringLiteral("Untitled");

// One fixed File entry: its number in the MenuFileItem names and, unless it is a separator, its
// caption with & marking the mnemonic.
struct FileItemSpec {
    int index;
    const char* caption;  // nullptr: separator
};

constexpr FileItemSpec kFileItems[] = {
    {1, "&Open..."},   {2, "&Save"},         {3, "Save &As..."},
    {4, "&Close"},     {5, nullptr},         {6, "&Print"},
    {7, "Print Set&up"}, {8, nullptr},       {9, "E&xit"},
};

// An empty name or the placeholder Untitled both mean no file has been named yet.
bool isUntitled(const QString& name) { return name.isEmpty() || name == kUntitled; }

// A path shown as a menu caption: "&" would otherwise mark a mnemonic.
QString menuCaption(const QString& path) {
    QString caption = path;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The common dialog as every File-menu action prepares it: the three filters with
// "Config Files" selected, then one for the programs' listings (what is opened most after a
// run); the file must exist, overwriting is confirmed.
FileDialogRequest fileRequest(const QString& title, const QString& initialDir) {
    FileDialogRequest request;
    request.title = title;
    request.filter = QStringLiteral(
        "All Files (*);;Text Files (*.txt *.TXT);;Config Files (*.cfg *.CFG);;"
        "Listings (*.lst *.LST)");
    request.filterIndex = 3;
    request.initialDir = initialDir;
    request.mustExist = true;
    request.confirmOverwrite = true;
    return request;
}

}  // namespace

QString editorCaption(const QString& path) { return QStringLiteral("QUINDOL: ") + path; }

EditorController::EditorController(QMainWindow& window, QPlainTextEdit& editor, QMenu& fileMenu)
    : QObject(&window), window_(window), editor_(editor), fileMenu_(fileMenu),
      lastDir_(shell().WorkDir) {
    setObjectName(QStringLiteral("EditorController"));

    // Separators are stored and named too, so items_ position index - 1 always holds
    // MenuFileItem(index).
    for (const FileItemSpec& item : kFileItems) {
        QAction* action = item.caption ? fileMenu_.addAction(QString::fromLatin1(item.caption))
                                       : fileMenu_.addSeparator();
        action->setObjectName(QStringLiteral("MenuFileItem%1").arg(item.index));
        items_.append(action);
    }
    connect(MenuFileItem(1), &QAction::triggered, this, &EditorController::open);
    connect(MenuFileItem(2), &QAction::triggered, this, &EditorController::save);
    connect(MenuFileItem(3), &QAction::triggered, this, &EditorController::saveAs);
    connect(MenuFileItem(4), &QAction::triggered, this, &EditorController::close);
    connect(MenuFileItem(6), &QAction::triggered, this, &EditorController::print);
    connect(MenuFileItem(7), &QAction::triggered, this, &EditorController::printSetup);
    connect(MenuFileItem(9), &QAction::triggered, this, &EditorController::exit);
    // Close stays disabled until a file is opened or saved.
    MenuFileItem(4)->setEnabled(false);
    setStandardKeys(*MenuFileItem(1), QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    setStandardKeys(*MenuFileItem(2), QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    setStandardKeys(*MenuFileItem(6), QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    setStandardKeys(*MenuFileItem(9), QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Added after Exit, so recent files appear below it; it stays hidden until a file is opened.
    recentSeparator_ = fileMenu_.addSeparator();
    recentSeparator_->setObjectName(QStringLiteral("MenuFileArray0"));
    recentSeparator_->setVisible(false);
}

EditorController* EditorController::of(const QMainWindow& window) {
    // Looks only at the window's direct children, where the constructor placed the controller
    // under this object name.
    return window.findChild<EditorController*>(QStringLiteral("EditorController"),
                                               Qt::FindDirectChildrenOnly);
}

QStringList EditorController::recentFiles() const {
    QStringList paths;
    for (const QAction* entry : recentEntries_) paths.append(entry->data().toString());
    return paths;
}

QAction* EditorController::MenuFileItem(int index) const {
    return index >= 1 && index <= items_.size() ? items_.at(index - 1) : nullptr;
}

QAction* EditorController::MenuFileArray(int k) const {
    if (k == 0) return recentSeparator_;
    return k >= 1 && k <= recentEntries_.size() ? recentEntries_.at(k - 1) : nullptr;
}

bool EditorController::discardConfirmed() {
    // Any flag value other than 1 lets the action go ahead without a question.
    if (shell().TextChangedFlag != 1) return true;
    return ui().message(kTitle, QStringLiteral("Are you sure you want to discard any changes?"),
                        MsgIcon::Question, MsgButtons::OkCancel) == MsgAnswer::Ok;
}

void EditorController::open() {
    if (!discardConfirmed()) return;
    const auto path = ui().openFileName(fileRequest(QStringLiteral("Open"), lastDir_));
    if (!path) return;
    // Only a dialog choice moves the start directory; opening a recent file leaves it.
    lastDir_ = QFileInfo(*path).absolutePath();
    openPath(*path);
}

void EditorController::openRecent(int k) {
    const QAction* entry = MenuFileArray(k);
    // k 0 is the separator and has no file to open.
    if (k < 1 || !entry) return;
    if (!discardConfirmed()) return;
    openPath(entry->data().toString());
}

// The flag is cleared only when the editor now holds the file's text: after a failed read,
// or when the file was already open, the text (and any change in it) stays as it was.
void EditorController::openPath(const QString& path) {
    if (EditorOpenFile(path)) shell().TextChangedFlag = 0;
}

bool EditorController::EditorOpenFile(const QString& path) {
    // The window caption records which file is shown; an equal caption means the file is already
    // in the editor.
    if (window_.windowTitle() == editorCaption(path)) return false;  // already open

    const auto contents = readTextFile(path);
    if (!contents) {
        // The editor, its file name and its format stay as they were.
        ui().beep();
        ui().message(kTitle, QStringLiteral("Error encountered while trying to open file, please retry."),
                     MsgIcon::Warning);
        return false;
    }
    editor_.setPlainText(contents->text);
    format_ = contents->format;
    MenuFileItem(4)->setEnabled(true);
    currentFileName_ = path;
    // Called after currentFileName_ is set, since the recent list reads it.
    EditorAddRecentFile();
    window_.setWindowTitle(editorCaption(path));
    return true;
}

void EditorController::EditorAddRecentFile() {
    // The separator is shown even when the file is already listed.
    recentSeparator_->setVisible(true);
    if (recentFiles().contains(currentFileName_)) return;
    QAction* entry = fileMenu_.addAction(menuCaption(currentFileName_));
    entry->setData(currentFileName_);
    recentEntries_.append(entry);
    // k is the entry's 1-based place, fixed at creation: the third file added becomes
    // MenuFileArray3 and its click calls openRecent(3).
    const int k = static_cast<int>(recentEntries_.size());
    entry->setObjectName(QStringLiteral("MenuFileArray%1").arg(k));
    connect(entry, &QAction::triggered, this, [this, k] { openRecent(k); });
}

void EditorController::save() {
    QString target = currentFileName_;
    // A file never named goes through the Save As dialog; cancelling it ends the save.
    if (isUntitled(target)) {
        const auto chosen = ui().saveFileName(fileRequest(QStringLiteral("Save As"), lastDir_));
        if (!chosen) return;
        target = *chosen;
    }
    // A target still counting as untitled is not written and the flag stays set.
    if (!isUntitled(target) && EditorSaveFile(target)) shell().TextChangedFlag = 0;
}

void EditorController::saveAs() {
    const auto chosen = ui().saveFileName(fileRequest(QStringLiteral("Save As"), lastDir_));
    if (!chosen) return;
    if (!isUntitled(*chosen) && EditorSaveFile(*chosen)) shell().TextChangedFlag = 0;
}

bool EditorController::EditorSaveFile(const QString& path) {
    if (QFileInfo::exists(path)) {
        ui().beep();
        // Anything but Yes, including closing the box, leaves the file as it was.
        if (ui().message(kTitle, QStringLiteral("Overwrite existing file?"), MsgIcon::Question,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
    }
    // Written back with the encoding and line ends it was read with; text never read from a file
    // gets UTF-8 with \n.
    if (!writeTextFile(path, editor_.toPlainText(), format_)) {
        ui().beep();
        ui().message(kTitle, QStringLiteral("Error occurred trying to save file, please retry."),
                     MsgIcon::Warning);
        return false;
    }
    // Saving does not add the file to the recent list.
    becomeCurrent(path);
    return true;
}

// After a save the editor shows that file, as after opening it.
void EditorController::becomeCurrent(const QString& path) {
    currentFileName_ = path;
    lastDir_ = QFileInfo(path).absolutePath();
    MenuFileItem(4)->setEnabled(true);
    window_.setWindowTitle(editorCaption(path));
}

void EditorController::close() {
    if (!discardConfirmed()) return;
    MenuFileItem(4)->setEnabled(false);
    editor_.clear();
    window_.setWindowTitle(editorCaption(kUntitled));
    currentFileName_.clear();
    // Back to UTF-8 and \n line ends for whatever is typed next.
    format_ = TextFileFormat{};
    shell().TextChangedFlag = 0;
}

// The whole text goes together with the selection, which may be empty.
void EditorController::print() { ui().printText(editor_.toPlainText(), editorSelection(editor_)); }

void EditorController::printSetup() { ui().printSetup(); }

void EditorController::exit() {
    if (!discardConfirmed()) return;
    window_.close();  // closing the main window ends the program
}

}  // namespace quindol
