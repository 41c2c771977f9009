#include "DrawingTestSupport.h"
#include "PlotSource.h"
#include "PlotWindow.h"
#include "SelectedPlots.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace drawing {
namespace {

Figure demoFigure() {
    const PlotSourceRead read = plotSourceFromBytes(testing::demoFile("DEMO1.XPa"));
    Figure figure;
    figure.title = "Demo";
    figure.shape = polarShape(read.source->plots[0], Projection::EqualArea, {});
    figure.panels = panelsOf(read.source->plots, figure.shape);
    figure.levels = {0.5, 0.71, 1.0, 1.41, 2.0, 2.83};
    return figure;
}

int colouredPixels(const QImage& image) {
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = image.pixelColor(x, y);
            coloured += std::abs(c.red() - c.blue()) > 40 ? 1 : 0;
        }
    return coloured;
}

TEST(PlotWindow, ShowsThePlotsInColourAndGrowsThemWithTheWindow) {
    const Figure figure = demoFigure();
    PlotWindow window(figure, QStringLiteral("TEST"));
    ASSERT_NE(window.findChild<QPushButton*>(QStringLiteral("CommandSave")), nullptr);
    ASSERT_NE(window.findChild<QPushButton*>(QStringLiteral("CommandClose")), nullptr);
    PlotCanvas* canvas = window.canvas();
    canvas->resize(600, 400);
    const QImage small = canvas->image();
    const double smallPlot = canvas->currentLayout().places[0].area.width;
    EXPECT_GT(colouredPixels(small), 500);
    canvas->resize(1200, 800);
    const QImage large = canvas->image();
    EXPECT_EQ(large.size(), QSize(1200, 800) * large.devicePixelRatio());
    EXPECT_GT(canvas->currentLayout().places[0].area.width, 1.8 * smallPlot);
    EXPECT_GT(colouredPixels(large), 3 * colouredPixels(small));

    kesa::testing::TempDir dir;
    for (const char* name : {"plots.png", "plots.PDF", "plots.svg"}) {
        const QString path = QString::fromStdString(dir.file(name).string());
        EXPECT_EQ(window.saveTo(path), QString()) << name;
        EXPECT_GT(std::filesystem::file_size(dir.file(name)), 1000u) << name;
    }
    EXPECT_NE(window.saveTo(QString::fromStdString(dir.file("plots.bmp").string())), QString());
    EXPECT_FALSE(std::filesystem::exists(dir.file("plots.bmp")));
}

}  // namespace
}  // namespace drawing
