#pragma once

#include "KesaTestSupport.h"
#include "PoleFigureFile.h"

#include <random>

// Pole-figure files for WEDR's tests, written by the figure programs' own writer.
namespace wedr::testing {

inline std::string demoFigures() { return kesa::testing::readFile(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.XPa"); }

// `count` figures of random values over the whole range four columns hold, random indices and
// titles.
inline std::string randomFigures(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(-999, 9999), index(-9, 9);
    std::vector<programs::PoleFigureBlock> blocks;
    for (int n = 0; n < count; ++n) {
        programs::PoleFigureBlock b;
        b.title = "Random figure " + std::to_string(n) + " of seed " + std::to_string(seed);
        b.info = "information line";
        b.notes = {"note one", "", "note three"};
        b.lattice = {3.2, 3.2, 5.1, 90, 90, 120};
        b.crystalCode = 11;
        b.sampleCode = 2;
        b.h = index(random);
        b.k = index(random);
        b.l = index(random);
        for (int i = 0; i < 19 * 72; ++i) b.values.push_back(value(random));
        blocks.push_back(std::move(b));
    }
    return programs::poleFigureFileText(blocks);
}

}  // namespace wedr::testing
