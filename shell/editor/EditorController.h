#pragma once

#include "editor/TextFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>

class QAction;
class QMainWindow;
class QMenu;
class QPlainTextEdit;

namespace quindol {

// The main window's text editor behind the File menu: which file is in the editor
// (CurrentFileName), the discard question, open/save/close/print, and the list of files
// opened since start-up. Every box and dialog goes through ui(), so tests drive it directly.
// The main window raises the text-changed flag (ShellState) on every change of the text;
// the controller asks the discard question on it and clears it when the text is a file's.
class EditorController : public QObject {
    Q_OBJECT
public:
    // Fills `fileMenu` with the File entries; the controller becomes a child of `window`.
    EditorController(QMainWindow& window, QPlainTextEdit& editor, QMenu& fileMenu);

    // The controller of a main window, or nullptr before its File menu was built.
    static EditorController* of(const QMainWindow& window);

    const QString& CurrentFileName() const { return currentFileName_; }
    std::int16_t RecentFileCount() const { return static_cast<std::int16_t>(recentEntries_.size()); }
    QStringList recentFiles() const;

    // MenuFileItem(index), index 1 to 9 (5 and 8 are separators); MenuFileArray(k), k >= 0.
    QAction* MenuFileItem(int index) const;
    QAction* MenuFileArray(int k) const;

    // The File menu entries.
    void open();
    void save();
    void saveAs();
    void close();
    void print();
    void printSetup();
    void exit();
    void openRecent(int k);

    // Reads `path` into the editor unless it is the file already shown. True when read.
    bool EditorOpenFile(const QString& path);
    // Writes the editor's text to `path` (asking before overwriting). True when written.
    bool EditorSaveFile(const QString& path);
    // Adds CurrentFileName to the recent-file list unless it is there already.
    void EditorAddRecentFile();

    // "Are you sure you want to discard any changes?" when the text has changed since the
    // last open or save. False: the user cancelled the action.
    bool discardConfirmed();

private:
    void openPath(const QString& path);
    void becomeCurrent(const QString& path);

    QMainWindow& window_;
    QPlainTextEdit& editor_;
    QMenu& fileMenu_;
    QList<QAction*> items_;         // MenuFileItem(1..9) at positions 0..8
    QAction* recentSeparator_ = nullptr;  // MenuFileArray(0)
    QList<QAction*> recentEntries_;       // MenuFileArray(1..RecentFileCount)
    QString currentFileName_;
    TextFileFormat format_;  // how the text in the editor is written back
    QString lastDir_;        // where the next file dialog starts
};

// "QUINDOL: " followed by the path: the main window's caption while a file is open.
QString editorCaption(const QString& path);

}  // namespace quindol
