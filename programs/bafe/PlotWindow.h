#pragma once

#include "ContourDrawing.h"

#include <QDialog>
#include <QImage>

namespace bafe {

// The plots on the screen, in colour, with a button that saves them as PNG, PDF or SVG. The
// run goes on when the window is closed.
class PlotWindow : public QDialog {
    Q_OBJECT
public:
    explicit PlotWindow(const PlotJob& job, QWidget* parent = nullptr);

    const QImage& image() const { return image_; }

    // Saves the drawing; the type follows the extension. Empty, or why it failed.
    QString saveTo(const QString& path) const;

private:
    void chooseAndSave();

    const PlotJob& job_;
    QImage image_;
};

// A cairo image surface as a QImage (copied).
QImage toQImage(cairo_surface_t* surface);

}  // namespace bafe
