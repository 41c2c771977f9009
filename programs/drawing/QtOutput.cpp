#include "QtOutput.h"

#include "CairoFiles.h"
#include "PlotWindow.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cstdlib>

namespace drawing {

QtOutput::QtOutput(int& argc, char** argv) : argc_(argc), argv_(argv) {}
QtOutput::~QtOutput() = default;

std::string QtOutput::ensureApplication() {
    if (QApplication::instance()) return std::string();
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM"))
        return "no desktop display is available for the window or the printer dialog";
    application_ = std::make_unique<QApplication>(argc_, argv_);
    return std::string();
}

std::string QtOutput::show(const Figure& figure, const std::string& program) {
    if (std::string problem = ensureApplication(); !problem.empty()) return problem;
    PlotWindow window(figure, QString::fromStdString(program));
    window.exec();
    return std::string();
}

std::string QtOutput::print(const Figure& figure, const std::string& program) {
    if (std::string problem = ensureApplication(); !problem.empty()) return problem;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QString::fromStdString(program) + QStringLiteral(" plots"));
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return "printing was cancelled";
    QPainter painter;
    if (!painter.begin(&printer)) return "the printer cannot be opened";
    const PageLayout layout = fixedLayout(figure, Ink::Monochrome, kA4Width, kA4Height);
    const QRect target = painter.viewport();
    const double pixelsPerPoint = std::min(300.0 / 72.0, target.width() / layout.width);
    for (int page = 0; page < layout.pages; ++page) {
        if (page > 0) printer.newPage();
        cairo_surface_t* surface = renderPageImage(figure, layout, page, Ink::Monochrome, pixelsPerPoint);
        const QImage image = toQImage(surface);
        cairo_surface_destroy(surface);
        painter.drawImage(QRectF(0, 0, target.width(), target.width() * layout.height / layout.width), image);
    }
    painter.end();
    return std::string();
}

}  // namespace drawing
