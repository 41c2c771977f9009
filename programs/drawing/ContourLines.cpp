#include "ContourLines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace drawing {
namespace {

// An edge of the grid: from node (row, column) one step along the columns (horizontal) or
// along the rows (vertical).
struct Edge {
    int row, column;
    bool vertical;
};

std::int64_t edgeKey(const GridField& field, const Edge& e) {
    return (static_cast<std::int64_t>(e.row) * field.columns.count + e.column) * 2 + (e.vertical ? 1 : 0);
}

// Where the level crosses an edge, always computed from the edge's own first node, so that the
// two cells beside it find the same point.
GridPoint crossing(const GridField& field, const Edge& e, double level) {
    const int row2 = e.vertical ? e.row + 1 : e.row;
    const int column2 = e.vertical ? e.column : (e.column + 1) % field.columns.count;
    const double a = field.at(e.row, e.column), b = field.at(row2, column2);
    const double t = (level - a) / (b - a);
    if (e.vertical) return {e.row + t, double(e.column)};
    return {double(e.row), e.column + t};
}

struct Segment {
    std::array<std::int64_t, 2> keys;
    std::array<GridPoint, 2> points;
};

std::vector<Segment> cellSegments(const GridField& field, double level) {
    std::vector<Segment> segments;
    const int columns = field.columns.count;
    for (int r = 0; r + 1 < field.rows.count; ++r)
        for (int c = 0; c < field.cellColumns(); ++c) {
            const int c1 = (c + 1) % columns;
            const std::array<double, 4> v = {field.at(r, c), field.at(r, c1), field.at(r + 1, c1), field.at(r + 1, c)};
            int mask = 0;
            for (int k = 0; k < 4; ++k) mask |= (v[k] >= level ? 1 : 0) << k;
            if (mask == 0 || mask == 15) continue;
            // the edges counter-clockwise in (row, column) from corner k to corner k + 1
            const std::array<Edge, 4> edges = {Edge{r, c, false}, Edge{r, c1, true}, Edge{r + 1, c, false}, Edge{r, c, true}};
            std::vector<std::pair<std::int64_t, GridPoint>> found;
            for (int k = 0; k < 4; ++k) {
                if ((v[k] >= level) == (v[(k + 1) % 4] >= level)) continue;
                GridPoint p = crossing(field, edges[k], level);
                if (k == 1 && c1 == 0) p.column = columns;  // the wrapping cell's right side
                found.push_back({edgeKey(field, edges[k]), p});
            }
            // four crossings: a saddle. As found they cut off corners 1 and 3, right when the
            // cell's mean lies on corner 0's side; otherwise corners 0 and 2 are cut off.
            const bool meanAbove = (v[0] + v[1] + v[2] + v[3]) / 4 >= level;
            if (found.size() == 4 && meanAbove != (v[0] >= level)) std::rotate(found.begin(), found.begin() + 1, found.end());
            for (std::size_t k = 0; k + 1 < found.size(); k += 2)
                segments.push_back({{found[k].first, found[k + 1].first}, {found[k].second, found[k + 1].second}});
        }
    return segments;
}

}  // namespace

std::vector<GridLine> contourLines(const GridField& field, double level) {
    const std::vector<Segment> segments = cellSegments(field, level);
    std::unordered_map<std::int64_t, std::vector<std::size_t>> byEdge;
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::int64_t key : segments[i].keys) byEdge[key].push_back(i);

    std::vector<bool> used(segments.size(), false);
    std::vector<GridLine> lines;
    // Follows the segments from segment `current`, entering it through edge `key`.
    const auto follow = [&](std::size_t current, std::int64_t key) {
        GridLine line;
        for (;;) {
            used[current] = true;
            const Segment& s = segments[current];
            const int in = s.keys[0] == key ? 0 : 1;
            const GridPoint entry = s.points[in];
            if (line.empty() || line.back().column != entry.column || line.back().row != entry.row) line.push_back(entry);
            line.push_back(s.points[1 - in]);
            key = s.keys[1 - in];
            const std::vector<std::size_t>& next = byEdge[key];
            const auto more = std::find_if(next.begin(), next.end(), [&](std::size_t i) { return !used[i]; });
            if (more == next.end()) break;
            current = *more;
        }
        lines.push_back(std::move(line));
    };
    // open lines first, from their ends at the border, then the closed ones
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::int64_t key : segments[i].keys)
            if (!used[i] && byEdge[key].size() == 1) follow(i, key);
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (!used[i]) follow(i, segments[i].keys[0]);
    return lines;
}

}  // namespace drawing
