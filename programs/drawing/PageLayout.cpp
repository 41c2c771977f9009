#include "PageLayout.h"

#include "Decoration.h"
#include "Legend.h"
#include "TextDrawing.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace decoration {

Margins frameMargins(const Figure& figure) {
    if (figure.shape.square) return {36.0, 10.0, 6.0, 26.0};
    // room for the rim's marks all round, and for each label on the side it points to
    Margins m{5.0, 5.0, 5.0, 5.0};
    cairo_t* cr = measuringContext();
    setFont(cr, kBorderFont);
    const std::unique_ptr<PlotFrame> frame = makeFrame(figure.shape, {0, 0, 100, 100});
    for (const Panel& p : figure.panels)
        for (const BorderLabel& label : p.borderLabels) {
            const Box size = textSize(cr, label.text);
            const PagePoint out = frame->outward(label.row, label.column);
            const double across = 5.0 + size.width + 2.0, down = 5.0 + size.height + 2.0;
            if (out.x < -0.3) m.left = std::max(m.left, across);
            if (out.x > 0.3) m.right = std::max(m.right, across);
            if (out.y < -0.3) m.top = std::max(m.top, down);
            if (out.y > 0.3) m.bottom = std::max(m.bottom, down);
            if (std::fabs(out.x) <= 0.3) m.left = m.right = std::max({m.left, m.right, 5.0 + size.width / 2});
            if (std::fabs(out.y) <= 0.3) m.top = m.bottom = std::max({m.top, m.bottom, 5.0 + size.height / 2});
        }
    return m;
}

}  // namespace decoration

namespace {

using namespace decoration;

struct CellSize {
    double width, height;  // around a frame of unit size `scale`
};

CellSize cellSize(const Figure& figure, double scale) {
    const Box unit = unitSize(figure.shape);
    const Margins m = frameMargins(figure);
    return {m.left + unit.width * scale + m.right,
            kPanelTitleBand + m.top + unit.height * scale + m.bottom + kCaptionBand};
}

// The cells of a grid of `columns` starting at (x, y), row after row.
void placeCells(const Figure& figure, double scale, int columns, int rowsPerPage, double x, double y,
                PageLayout& layout) {
    const CellSize cell = cellSize(figure, scale);
    const Margins m = frameMargins(figure);
    const Box unit = unitSize(figure.shape);
    for (std::size_t i = 0; i < figure.panels.size(); ++i) {
        const int slot = static_cast<int>(i) % (columns * rowsPerPage);
        PanelPlace place;
        place.page = static_cast<int>(i) / (columns * rowsPerPage);
        place.cell = {x + (slot % columns) * (cell.width + kGap), y + (slot / columns) * (cell.height + kGap), cell.width,
                      cell.height};
        place.area = {place.cell.x + m.left, place.cell.y + kPanelTitleBand + m.top, unit.width * scale,
                      unit.height * scale};
        layout.places.push_back(place);
    }
}

}  // namespace

PageLayout fixedLayout(const Figure& figure, Ink ink, double pageWidth, double pageHeight) {
    PageLayout layout;
    layout.margin = kPageMargin;
    const int count = std::max<int>(1, static_cast<int>(figure.panels.size()));
    const double usableWidth = pageWidth - 2 * kPageMargin;
    const Box unit = unitSize(figure.shape);
    double scale = 2 * figure.unit / std::max(unit.width, unit.height);
    // a plot wider than the page, or taller than a page, is drawn as large as the page allows
    const double fixedWidth = cellSize(figure, 0).width;
    scale = std::min(scale, (usableWidth - fixedWidth) / unit.width);
    const double legend = legendHeight(figure, ink, usableWidth);
    if (pageHeight > 0) {
        const double room = pageHeight - 2 * kPageMargin - kTitleBand - kGap - legend;
        scale = std::min(scale, (room - cellSize(figure, 0).height) / unit.height);
    }
    scale = std::max(scale, 1.0);
    const CellSize cell = cellSize(figure, scale);
    const int columns = std::clamp(static_cast<int>((usableWidth + kGap) / (cell.width + kGap)), 1, count);
    const int rows = (count + columns - 1) / columns;
    int rowsPerPage = rows;
    if (pageHeight > 0) {
        const double room = pageHeight - 2 * kPageMargin - kTitleBand - kGap - legend;
        rowsPerPage = std::clamp(static_cast<int>((room + kGap) / (cell.height + kGap)), 1, rows);
    }
    layout.pages = (rows + rowsPerPage - 1) / rowsPerPage;
    const double plotsWidth = columns * cell.width + (columns - 1) * kGap;
    const double plotsHeight = rowsPerPage * cell.height + (rowsPerPage - 1) * kGap;
    if (pageHeight > 0) {
        layout.width = pageWidth;
        layout.height = pageHeight;
    } else {
        layout.width = std::max(plotsWidth, std::min(usableWidth, 300.0)) + 2 * kPageMargin;
        layout.height = 2 * kPageMargin + kTitleBand + plotsHeight + kGap + legendHeight(figure, ink, layout.width - 2 * kPageMargin);
    }
    const double left = kPageMargin + std::max(0.0, (layout.width - 2 * kPageMargin - plotsWidth) / 2);
    placeCells(figure, scale, columns, rowsPerPage, left, kPageMargin + kTitleBand, layout);
    const double legendWidth = layout.width - 2 * kPageMargin;
    layout.legend = {kPageMargin, kPageMargin + kTitleBand + plotsHeight + kGap, legendWidth,
                     legendHeight(figure, ink, legendWidth)};
    return layout;
}

PageLayout fittedLayout(const Figure& figure, Ink ink, double width, double height) {
    PageLayout layout;
    const double margin = kPageMargin / 2;  // a window has its own frame
    layout.margin = margin;
    layout.width = width;
    layout.height = height;
    const int count = std::max<int>(1, static_cast<int>(figure.panels.size()));
    const double usableWidth = width - 2 * margin;
    const double legend = legendHeight(figure, ink, usableWidth);
    const double usableHeight = height - 2 * margin - kTitleBand - kGap - legend;
    const Box unit = unitSize(figure.shape);
    const CellSize bare = cellSize(figure, 0);
    double best = -1;
    int bestColumns = 1;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double across = ((usableWidth - (columns - 1) * kGap) / columns - bare.width) / unit.width;
        const double down = ((usableHeight - (rows - 1) * kGap) / rows - bare.height) / unit.height;
        const double scale = std::min(across, down);
        if (scale > best) {
            best = scale;
            bestColumns = columns;
        }
    }
    const double scale = std::max(best, 4.0);
    const int rows = (count + bestColumns - 1) / bestColumns;
    const CellSize cell = cellSize(figure, scale);
    const double plotsWidth = bestColumns * cell.width + (bestColumns - 1) * kGap;
    const double plotsHeight = rows * cell.height + (rows - 1) * kGap;
    const double left = margin + std::max(0.0, (usableWidth - plotsWidth) / 2);
    const double top = margin + kTitleBand + std::max(0.0, (usableHeight - plotsHeight) / 2);
    placeCells(figure, scale, bestColumns, rows, left, top, layout);
    layout.legend = {margin, top + plotsHeight + kGap, usableWidth, legend};
    return layout;
}

}  // namespace drawing
