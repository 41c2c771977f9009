#include "Legend.h"

#include "ContourLevels.h"
#include "Decoration.h"
#include "FillColours.h"
#include "LineLooks.h"
#include "Markers.h"
#include "TextDrawing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <vector>

namespace drawing {
namespace {

using namespace decoration;

constexpr double kLineHeight = 10.0;
constexpr double kSample = 18.0;    // a key item's sample before its text
constexpr double kItemGap = 9.0;
constexpr double kBarHeight = 8.0;

// A note broken into lines that fit the width, at blanks.
std::vector<std::string> wrapped(cairo_t* cr, const std::string& note, double width) {
    std::vector<std::string> lines;
    std::istringstream words(note);
    std::string line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && textSize(cr, longer).width > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

struct KeyItem {
    std::string text;
    std::function<void(cairo_t*, double x, double y)> sample;  // x, y: left and middle of the sample
};

// The kinds of line, the minima and the markers, each a sample and its text.
std::vector<KeyItem> keyItems(const Figure& figure, Ink ink) {
    std::vector<KeyItem> items;
    if (ink == Ink::Monochrome && figure.lines)
        for (std::size_t i = 0; i < figure.levels.size(); ++i)
            items.push_back({levelText(figure.levels[i]), [&figure, i, ink](cairo_t* cr, double x, double y) {
                                 applyLineLook(cr, lineLook(figure, i, ink), ink);
                                 cairo_move_to(cr, x, y);
                                 cairo_line_to(cr, x + kSample - 3, y);
                                 cairo_stroke(cr);
                             }});
    if (ink == Ink::Monochrome && figure.minimaBelow > 0)
        items.push_back({"dotted: below " + levelText(figure.minimaBelow), [](cairo_t* cr, double x, double y) {
                             cairo_set_source_rgb(cr, 0, 0, 0);
                             for (double dx = 1.5; dx < kSample - 3; dx += 3.2)
                                 for (double dy = -3.2; dy <= 3.3; dy += 3.2) {
                                     cairo_new_sub_path(cr);
                                     cairo_arc(cr, x + dx, y + dy, 0.4, 0, 2 * std::numbers::pi);
                                 }
                             cairo_fill(cr);
                         }});
    for (std::size_t s = 0; s < figure.seriesNames.size(); ++s)
        items.push_back({figure.seriesNames[s], [s, ink](cairo_t* cr, double x, double y) {
                             drawMarker(cr, static_cast<int>(s), x + 6, y, 1.6, ink);
                         }});
    if (!figure.highlightName.empty())
        items.push_back({figure.highlightName, [ink](cairo_t* cr, double x, double y) { drawHighlight(cr, x + 6, y, ink); }});
    return items;
}

bool hasColourBar(const Figure& figure, Ink ink) {
    if (ink != Ink::Colour || figure.fill == Fill::None) return false;
    return figure.fill == Fill::Continuous || !figure.levels.empty();
}

// The colour bar: bands between the levels with the levels under their borders, or the
// continuous scale with its ends and the levels marked. Returns its height.
double colourBar(cairo_t* cr, const Figure& figure, double x, double y, double width, bool draw) {
    const bool bands = figure.fill == Fill::Bands;
    std::vector<std::pair<double, std::string>> ticks;  // place 0 ... 1 and text
    if (bands) {
        const std::size_t n = figure.levels.size();
        for (std::size_t i = 0; i < n; ++i) ticks.push_back({double(i + 1) / double(n + 1), levelText(figure.levels[i])});
    } else {
        ticks.push_back({0.0, levelText(figure.scaleLow)});
        for (double level : figure.levels) ticks.push_back({scaleFraction(figure, level), levelText(level)});
        ticks.push_back({1.0, levelText(figure.scaleHigh)});
    }
    setFont(cr, kLegendFont - 0.5);
    double widest = 0;
    for (const auto& tick : ticks) widest = std::max(widest, textSize(cr, tick.second).width);
    const double barWidth = std::min(width, std::max(160.0, (widest + 6) * ticks.size()));
    const double height = kBarHeight + 3 + kLineHeight;
    if (!draw) return height;
    if (bands) {
        const std::size_t n = figure.levels.size();
        for (std::size_t band = 0; band <= n; ++band) {
            const Colour c = scaleColour(figure, double(band) / double(n));
            cairo_set_source_rgb(cr, c.red, c.green, c.blue);
            cairo_rectangle(cr, x + barWidth * band / (n + 1), y, barWidth / (n + 1) + 0.3, kBarHeight);
            cairo_fill(cr);
        }
    } else {
        const int steps = 120;
        for (int i = 0; i < steps; ++i) {
            const Colour c = scaleColour(figure, (i + 0.5) / steps);
            cairo_set_source_rgb(cr, c.red, c.green, c.blue);
            cairo_rectangle(cr, x + barWidth * i / steps, y, barWidth / steps + 0.3, kBarHeight);
            cairo_fill(cr);
        }
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_rectangle(cr, x, y, barWidth, kBarHeight);
    cairo_stroke(cr);
    // the numbers of the ticks, the ends first; a number that would touch one already written
    // is left out
    std::vector<Box> written;
    std::vector<std::size_t> order(ticks.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (order.size() > 1) std::rotate(order.begin() + 1, order.end() - 1, order.end());  // first, last, then the rest
    for (std::size_t i : order) {
        const auto& [place, text] = ticks[i];
        const double tx = x + place * barWidth;
        cairo_move_to(cr, tx, y + kBarHeight);
        cairo_line_to(cr, tx, y + kBarHeight + 2);
        cairo_stroke(cr);
        const double w = textSize(cr, text).width;
        const double left = std::clamp(tx - w / 2, x, x + barWidth - w);
        const Box box{left - 1.5, y, w + 3, 10};
        if (std::any_of(written.begin(), written.end(), [&](const Box& b) { return b.overlaps(box); })) continue;
        written.push_back(box);
        showText(cr, text, {left, y + kBarHeight + 3}, 0.0, 0.0);
    }
    return height;
}

double legend(cairo_t* cr, const Figure& figure, Ink ink, const Box& box, bool draw) {
    double y = box.y;
    setFont(cr, kLegendFont);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const std::string& note : figure.notes)
        for (const std::string& line : wrapped(cr, note, box.width)) {
            if (draw) showText(cr, line, {box.x, y + 1}, 0.0, 0.0);
            y += kLineHeight;
        }
    if (hasColourBar(figure, ink)) {
        y += 2;
        y += colourBar(cr, figure, box.x, y, box.width, draw);
    }
    const std::vector<KeyItem> items = keyItems(figure, ink);
    if (!items.empty()) {
        y += 2;
        double x = box.x;
        setFont(cr, kLegendFont);
        for (const KeyItem& item : items) {
            const double width = kSample + textSize(cr, item.text).width;
            if (x > box.x && x + width > box.right()) {
                x = box.x;
                y += kLineHeight + 2;
            }
            if (draw) {
                cairo_save(cr);
                item.sample(cr, x, y + kLineHeight / 2);
                cairo_restore(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                setFont(cr, kLegendFont);
                showText(cr, item.text, {x + kSample, y + kLineHeight / 2}, 0.0, 0.5);
            }
            x += width + kItemGap;
        }
        y += kLineHeight + 2;
    }
    return y - box.y;
}

}  // namespace

double legendHeight(const Figure& figure, Ink ink, double width) {
    return legend(measuringContext(), figure, ink, {0, 0, width, 0}, false);
}

void drawLegend(cairo_t* cr, const Figure& figure, const Style& style, const Box& box) {
    cairo_save(cr);
    legend(cr, figure, style.ink, box, true);
    cairo_restore(cr);
}

}  // namespace drawing
