#pragma once

#include "EbsdMap.h"
#include "TextLines.h"

#include <array>
#include <string_view>
#include <vector>

// The ".ctf" export of EBSD maps: header lines of tab-separated keys and values, among them
// "Phases <n>" followed by one line per phase (a;b;c, alpha;beta;gamma, name, Laue group 1 to
// 11, and further values not used), then the column line
// "Phase X Y Bands Error Euler1 Euler2 Euler3 MAD BC BS" (tab-separated; columns are found by
// name, Z may be among them) and one line per point, angles in degrees (Bunge). A point is not
// indexed when its phase is 0, it has no bands, or its error code is not 0.
namespace import {

class CtfReader final : public EbsdReader {
public:
    explicit CtfReader(TextLines& lines);  // reads the header; throws ImportFailure

    const char* layout() const override { return ".ctf"; }
    const std::vector<EbsdPhase>& phases() const override { return phases_; }
    QualityMeasure quality() const override {
        return {"MAD", false, "band contrast", position_[MAD] != 0, position_[BC] != 0};
    }
    bool next(EbsdPoint& point) override;

private:
    enum Column { Phase, X, Y, Z, Bands, Error, Euler1, Euler2, Euler3, MAD, BC, BS, kColumns };
    void readPhase(std::string_view line);
    void readColumns(std::string_view line);
    double value(Column column, const char* what) const;

    TextLines& lines_;
    std::vector<EbsdPhase> phases_;
    std::vector<Column> columns_;           // what each column of a point line holds
    std::array<int, kColumns> position_{};  // the column (from 1) of each kind; 0 when absent
    std::vector<std::string_view> fields_;
};

}  // namespace import
