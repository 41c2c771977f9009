#pragma once

#include "Figure.h"
#include "PageLayout.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <cairo.h>

namespace drawing {

// The figure in colour, laid out afresh for the widget's size whenever it changes.
class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlotCanvas(const Figure& figure, QWidget* parent = nullptr);

    // The page in points that the widget's size holds, and its layout.
    PageLayout currentLayout() const;
    // The drawing as shown at the current size.
    const QImage& image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pixelsPerPoint() const;

    const Figure& figure_;
    QImage image_;
    QSize imageFor_;
};

// The plots on the screen with a button that saves them as PNG, PDF or SVG as they are laid
// out in the window. The run goes on when the window is closed.
class PlotWindow : public QDialog {
    Q_OBJECT
public:
    PlotWindow(const Figure& figure, const QString& program, QWidget* parent = nullptr);

    PlotCanvas* canvas() const { return canvas_; }
    // Saves the drawing; the type follows the extension. Empty, or why it failed.
    QString saveTo(const QString& path) const;

private:
    void chooseAndSave();

    const Figure& figure_;
    QString program_;
    PlotCanvas* canvas_ = nullptr;
};

// A cairo image surface as a QImage (copied).
QImage toQImage(cairo_surface_t* surface);

}  // namespace drawing
