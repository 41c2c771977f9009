#include "CompletedFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pedu {
namespace {

std::string reflectionText(const texture::RangeFields& f) {
    return std::to_string(f.h) + " " + std::to_string(f.k) + " " + std::to_string(f.l);
}

// The range line with the polar minimum and maximum (columns 11 to 20) of both figures.
std::string withPolarRange(std::string rangeLine, const texture::RangeFields& a, const texture::RangeFields& b) {
    if (rangeLine.size() < 20) rangeLine.resize(20, ' ');
    rangeLine.replace(10, 10, texture::rangeFieldText(std::min(a.polarMin, b.polarMin))
                                  + texture::rangeFieldText(std::max(a.polarMax, b.polarMax)));
    return rangeLine;
}

}  // namespace

CompletionResult completeFigures(const std::vector<texture::PoleFigureTextBlock>& dosa,
                                 const std::vector<texture::PoleFigureTextBlock>& tags) {
    CompletionResult result;
    std::vector<bool> taken(dosa.size(), false);
    const auto nextOf = [&](const texture::RangeFields& wanted) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < dosa.size(); ++i) {
            if (taken[i]) continue;
            const texture::RangeFields f = texture::rangeFields(dosa[i].rangeLine);
            if (f.h == wanted.h && f.k == wanted.k && f.l == wanted.l) {
                taken[i] = true;
                return i;
            }
        }
        return std::nullopt;
    };
    for (std::size_t t = 0; t < tags.size(); ++t) {
        const texture::RangeFields reflection = texture::rangeFields(tags[t].rangeLine);
        const std::string which = "tag figure " + std::to_string(t + 1) + " (" + reflectionText(reflection) + ")";
        const std::optional<std::size_t> measured = nextOf(reflection);
        const std::optional<std::size_t> recalculated = measured ? nextOf(reflection) : std::nullopt;
        if (!recalculated) {
            result.error = which + ": DOSA's file holds no " + (measured ? "recalculated" : "measured and recalculated")
                           + " figure of this reflection left";
            return result;
        }
        const texture::PoleFigureTextBlock& m = dosa[*measured];
        const texture::PoleFigureTextBlock& r = dosa[*recalculated];
        if (m.azimuths != tags[t].azimuths || r.azimuths != tags[t].azimuths) {
            result.error = which + ": the figures hold " + std::to_string(m.azimuths) + " (measured), "
                           + std::to_string(r.azimuths) + " (recalculated) and " + std::to_string(tags[t].azimuths)
                           + " (tags) values a ring; they must agree";
            return result;
        }
        Completion c;
        c.h = reflection.h;
        c.k = reflection.k;
        c.l = reflection.l;
        c.measuredBlock = *measured;
        c.recalculatedBlock = *recalculated;
        c.figure = m;
        c.figure.rangeLine = withPolarRange(m.rangeLine, texture::rangeFields(m.rangeLine), texture::rangeFields(r.rangeLine));
        double difference = 0.0, sum = 0.0;
        for (std::size_t n = 0; n < m.values.size(); ++n) {
            if (tags[t].values[n] > 0) {
                ++c.measuredPoints;
                difference += std::abs(m.values[n] - r.values[n]);
                sum += std::abs(m.values[n]);
            } else {
                ++c.filledPoints;
                c.figure.values[n] = r.values[n];
            }
        }
        c.agreement = sum > 0.0 ? difference / sum : 0.0;
        result.figures.push_back(std::move(c));
    }
    for (std::size_t i = 0; i < dosa.size(); ++i)
        if (!taken[i]) result.unused.push_back(i);
    return result;
}

}  // namespace pedu
