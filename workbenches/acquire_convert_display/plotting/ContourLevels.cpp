/*
 * Sets the contour levels a record starts from for each contour system, and lists the count and
 * levels for configuration files. Only slots 1 to 20 of ContourLevel are written here.
 */
#include "acquire_convert_display/plotting/ContourLevels.h"

namespace quindol {

namespace {

constexpr std::int16_t kLogarithmic[] = {50, 71, 100, 141, 200, 283, 400, 566, 800, 1131, 1600, 2263, 3200, 4525};
constexpr int kLevels = 20;

}  // namespace

void initContours(DatasetRecord& record, ContourSystem system) {
    if (system == ContourSystem::Logarithmic) {
        record.NumContours = std::size(kLogarithmic);
        for (int k = 1; k <= kLevels; ++k)
            record.ContourLevel[k] = k <= int(std::size(kLogarithmic)) ? kLogarithmic[k - 1] : 0;
        return;
    }
    // Traced: k = 1 gives 0 and k = 20 gives 380. NumContours keeps its old value.
    for (int k = 1; k <= kLevels; ++k) record.ContourLevel[k] = std::int16_t(20 * k - 20);
}

void describeContourLines(kit::ConfigLines& cfg, DatasetRecord& r) {
    cfg.line(r.NumContours);
    // The number of level lines follows the count just handled, bounded through cfg.bound by the
    // 20 slots.
    for (int k = 1; k <= cfg.bound(r.NumContours, kLevels); ++k) cfg.line(r.ContourLevel[k]);
}

}  // namespace quindol
