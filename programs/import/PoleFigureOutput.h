#pragma once

#include "MeasuredPoleFigure.h"

#include <string>
#include <vector>

// Measured pole figures as a pole-figure file of the 5 x 5 degree grid, one block per
// reflection. The header line of each block keeps the polar range that was measured whole;
// nodes outside it hold 0. Values are rounded to whole numbers; a figure whose largest value
// does not fit the file's four columns is divided by the smallest whole factor that fits it,
// and its information line says so.
namespace import {

struct PoleFigureOutput {
    std::string text;
    std::vector<std::string> report;  // one line per figure, for the listing
};

PoleFigureOutput poleFigureOutput(const std::vector<MeasuredPoleFigure>& figures, const std::string& source);

}  // namespace import
