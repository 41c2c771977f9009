#pragma once

#include <QWidget>

namespace quindol {

// "Welcome to QUINDOL!": shown at start-up until the user continues, by the Continue
// button, a click anywhere on the window or its labels, or Esc.
class FormWELCOME : public QWidget {
    Q_OBJECT
public:
    explicit FormWELCOME(QWidget* parent = nullptr);

signals:
    // Emitted once, however the user continued.
    void continued();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void continueToMainWindow();
    bool continued_ = false;
};

}  // namespace quindol
