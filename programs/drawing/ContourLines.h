#pragma once

#include "GridField.h"

#include <vector>

// Contour lines of a field by marching squares over its grid cells: each crossing of a cell's
// edge lies where the straight line between the edge's two nodes meets the level, and the
// pieces of neighbouring cells are joined into lines.
namespace drawing {

// A point between the nodes: fractional row and column indices. In the cells of a wrapping
// grid's last column the column after the last is written `columns.count` (column 0 a turn
// later), so a line that crosses the turn jumps by `columns.count` between two points that
// are one and the same crossing.
struct GridPoint {
    double row = 0.0;
    double column = 0.0;
};

using GridLine = std::vector<GridPoint>;

// The lines of one level: open lines run from border to border of the grid, closed ones end
// where they began (their last point repeats the first). Nodes count as above the level when
// they are at least the level; a saddle cell joins its crossings around the corners on the
// side of the cell's mean.
std::vector<GridLine> contourLines(const GridField& field, double level);

}  // namespace drawing
