#include "CairoOutputs.h"
#include "PlotWindow.h"
#include "BafeTestSupport.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <sstream>

namespace bafe {
namespace {

PlotJob demoJob() {
    std::istringstream in(testing::demoPoleFigures());
    PlotJob job;
    job.options.title = "Demo";
    job.options.levels = {50, 71, 100, 141, 200, 283};
    for (programs::PoleFigureData& data : programs::readPoleFigureFile(in).figures) job.plots.push_back({data, "x"});
    return job;
}

TEST(PlotWindow, ShowsThePlotsInColourAndSavesThem) {
    const PlotJob job = demoJob();
    ASSERT_EQ(job.plots.size(), 3u);
    PlotWindow window(job);
    ASSERT_NE(window.findChild<QPushButton*>(QStringLiteral("CommandSave")), nullptr);
    ASSERT_NE(window.findChild<QPushButton*>(QStringLiteral("CommandClose")), nullptr);
    const QImage& image = window.image();
    ASSERT_FALSE(image.isNull());
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = image.pixelColor(x, y);
            coloured += std::abs(c.red() - c.blue()) > 40 ? 1 : 0;
        }
    EXPECT_GT(coloured, 500);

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
}  // namespace bafe
