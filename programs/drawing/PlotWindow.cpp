#include "PlotWindow.h"

#include "CairoFiles.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace drawing {

QImage toQImage(cairo_surface_t* surface) {
    return QImage(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                  cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

PlotCanvas::PlotCanvas(const Figure& figure, QWidget* parent) : QWidget(parent), figure_(figure) {
    setObjectName(QStringLiteral("CanvasPlots"));
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

double PlotCanvas::pixelsPerPoint() const { return std::max(1.0, logicalDpiX() / 72.0); }

PageLayout PlotCanvas::currentLayout() const {
    const double ppp = pixelsPerPoint();
    return fittedLayout(figure_, Ink::Colour, width() / ppp, height() / ppp);
}

const QImage& PlotCanvas::image() {
    if (imageFor_ != size() || image_.isNull()) {
        const double ppp = pixelsPerPoint() * devicePixelRatioF();
        cairo_surface_t* surface = renderPageImage(figure_, currentLayout(), 0, Ink::Colour, ppp);
        image_ = toQImage(surface);
        image_.setDevicePixelRatio(devicePixelRatioF());
        cairo_surface_destroy(surface);
        imageFor_ = size();
    }
    return image_;
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image());
}

PlotWindow::PlotWindow(const Figure& figure, const QString& program, QWidget* parent)
    : QDialog(parent), figure_(figure), program_(program) {
    setObjectName(QStringLiteral("Form") + program + QStringLiteral("Plots"));
    setWindowTitle(program + QStringLiteral(": ") + QString::fromStdString(figure.title).trimmed());
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    canvas_ = new PlotCanvas(figure, this);

    auto* save = new QPushButton(QStringLiteral("&Save As..."));
    save->setObjectName(QStringLiteral("CommandSave"));
    auto* close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("CommandClose"));
    close->setDefault(true);
    connect(save, &QPushButton::clicked, this, &PlotWindow::chooseAndSave);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(canvas_, 1);
    layout->addLayout(buttons);

    // the figure at its own size, within the screen
    const double ppp = std::max(1.0, logicalDpiX() / 72.0);
    const PageLayout natural = fixedLayout(figure, Ink::Colour, kA4Width, 0);
    QSize wanted(static_cast<int>(natural.width * ppp) + 24, static_cast<int>(natural.height * ppp) + 60);
    wanted = wanted.expandedTo(QSize(640, 480));
    if (const QScreen* screen = this->screen())
        wanted = wanted.expandedTo(screen->availableSize() * 0.9).boundedTo(screen->availableSize() * 0.95);
    resize(wanted);
}

QString PlotWindow::saveTo(const QString& path) const {
    return QString::fromStdString(writeColourFile(path.toStdString(), figure_, canvas_->currentLayout()));
}

void PlotWindow::chooseAndSave() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Plots"), program_ + QStringLiteral(".png"),
                                                QStringLiteral("PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)"),
                                                &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += filter.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                                                    : filter.contains(QStringLiteral("svg")) ? QStringLiteral(".svg")
                                                                                             : QStringLiteral(".png");
    if (const QString error = saveTo(path); !error.isEmpty()) QMessageBox::warning(this, program_, error);
}

}  // namespace drawing
