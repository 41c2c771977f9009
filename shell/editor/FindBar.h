#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quindol {

// A small find under the editor: type a text, Enter finds its next occurrence (from the top
// again after the last one), Esc closes the bar. Not found: a beep and "Not found".
class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(QPlainTextEdit& editor, QWidget* parent = nullptr);

    // Shows the bar with the editor's selection (if any) as the text to find.
    void open();
    // Finds the next occurrence; opens the bar when there is nothing to find yet. True: found.
    bool findNext();

    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit& editor_;
    QLineEdit* text_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace quindol
