#pragma once

#include "PoleFigureBlockText.h"

#include <string>
#include <vector>

// Measured pole figures completed with recalculated ones. DOSA leaves, for every reflection,
// the measured figure it was given and the figure it recalculated from the ODF; an area
// detector's tag figures say, point by point, where it measured (a tag above 0) and where not.
// A completed figure takes the measured value where the tag is above 0 and the recalculated
// one elsewhere, so DOSA can start again from complete figures.
namespace pedu {

struct Completion {
    texture::PoleFigureTextBlock figure;  // the measured block's lines, the polar range of both
    int h = 0, k = 0, l = 0;
    std::size_t measuredBlock = 0, recalculatedBlock = 0;  // positions in DOSA's file, from 0
    long measuredPoints = 0, filledPoints = 0;
    double agreement = 0.0;  // sum |measured - recalculated| over sum measured, where measured
};

struct CompletionResult {
    std::vector<Completion> figures;
    std::vector<std::size_t> unused;  // blocks of DOSA's file that no tag figure names
    std::string error;
};

// For every tag figure in turn, the first two blocks of `dosa` not yet taken that have its H,
// K and L are its measured and its recalculated figure. A tag figure without two such blocks,
// or figures of one reflection with different numbers of azimuths, give the error.
CompletionResult completeFigures(const std::vector<texture::PoleFigureTextBlock>& dosa,
                                 const std::vector<texture::PoleFigureTextBlock>& tags);

}  // namespace pedu
