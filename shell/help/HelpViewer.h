#pragma once

#include <QWidget>

class QKeyEvent;
class QTextBrowser;

namespace quindol {

// The help window: shows the topic of a help context number and follows the links between
// topics. A context without a topic shows the contents with a note saying so.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    void showContext(int context);

    QTextBrowser* browser() const { return browser_; }
    // The file on show (the contents while they stand in for a missing topic).
    QString topicFile() const;
    // True while a note says that the asked-for topic is missing.
    bool showsNote() const { return noted_; }

protected:
    // Escape closes the viewer, as it closes the program's other windows.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showNoted(int missingContext);

    QTextBrowser* browser_ = nullptr;
    bool noted_ = false;
};

// Opens (or raises) the help viewer window at the topic of a help context number.
void openHelpViewer(int context);

// The viewer window opened last, or nullptr.
HelpViewer* currentHelpViewer();

}  // namespace quindol
