#include "PlotWindow.h"

#include "CairoOutputs.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace bafe {

QImage toQImage(cairo_surface_t* surface) {
    return QImage(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                  cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

PlotWindow::PlotWindow(const PlotJob& job, QWidget* parent) : QDialog(parent), job_(job) {
    setObjectName(QStringLiteral("FormBAFEPlots"));
    setWindowTitle(QStringLiteral("BAFE: ") + QString::fromStdString(job.options.title).trimmed());
    const double pixelsPerPoint = std::max(1.0, logicalDpiX() / 72.0);
    cairo_surface_t* surface = renderPageImage(job, layoutPlots(job, 0), 0, Style::Colour, pixelsPerPoint);
    image_ = toQImage(surface);
    cairo_surface_destroy(surface);

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("LabelPlots"));
    picture->setPixmap(QPixmap::fromImage(image_));
    auto* scroll = new QScrollArea;
    scroll->setWidget(picture);
    scroll->setAlignment(Qt::AlignCenter);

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
    layout->addWidget(scroll);
    layout->addLayout(buttons);

    QSize wanted = image_.size() + QSize(40, 80);
    if (const QScreen* screen = this->screen()) wanted = wanted.boundedTo(screen->availableSize() * 0.9);
    resize(wanted);
}

QString PlotWindow::saveTo(const QString& path) const {
    return QString::fromStdString(writeColourFile(path.toStdString(), job_));
}

void PlotWindow::chooseAndSave() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Plots"), QStringLiteral("BAFE.png"),
                                                QStringLiteral("PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)"),
                                                &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += filter.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                                                    : filter.contains(QStringLiteral("svg")) ? QStringLiteral(".svg")
                                                                                             : QStringLiteral(".png");
    if (const QString error = saveTo(path); !error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("BAFE"), error);
}

}  // namespace bafe
