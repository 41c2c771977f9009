// plot_pictures: runs one of the plotting programs in a work directory as the workbench would,
// with the screen replaced by a picture file: what the window would show, at 1000 x 700 pixels,
// goes into "<CODE>-screen.png" there. For pictures made by scripts (the README's), without a
// desktop. Usage: plot_pictures BAFE|DRUL|SUBE|GAMO <work directory>
#include "BafeRun.h"
#include "CairoFiles.h"
#include "DrulRun.h"
#include "GamoRun.h"
#include "SubeRun.h"

#include <iostream>
#include <string>

namespace {

class PictureOutput final : public drawing::InteractiveOutput {
public:
    explicit PictureOutput(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::string show(const drawing::Figure& figure, const std::string& program) override {
        const double pointsPerPixel = 0.75;  // a screen of 96 dots an inch
        const drawing::PageLayout layout =
            drawing::fittedLayout(figure, drawing::Ink::Colour, 1000 * pointsPerPixel, 700 * pointsPerPixel);
        return drawing::writeColourFile(directory_ / (program + "-screen.png"), figure, layout, 1 / pointsPerPixel);
    }
    std::string print(const drawing::Figure&, const std::string&) override { return "no printer here"; }

private:
    std::filesystem::path directory_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: plot_pictures BAFE|DRUL|SUBE|GAMO <work directory>\n";
        return 2;
    }
    const std::string code = argv[1];
    const std::filesystem::path work = argv[2];
    PictureOutput output(work);
    if (code == "BAFE") return bafe::runBafe(work, output, std::cout);
    if (code == "DRUL") return drul::runDrul(work, output, std::cout);
    if (code == "SUBE") return sube::runSube(work, output, std::cout);
    if (code == "GAMO") return gamo::runGamo(work, output, std::cout);
    std::cerr << "plot_pictures: no program " << code << "\n";
    return 2;
}
