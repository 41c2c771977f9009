#pragma once

#include "EbsdMap.h"
#include "TextLines.h"

#include <optional>
#include <string_view>
#include <vector>

// The ".ang" export of EBSD maps. Header lines begin with "#"; among them each phase opens
// with "# Phase <n>" and gives "# MaterialName", "# Symmetry" and "# LatticeConstants" (a, b,
// c, alpha, beta, gamma). "# COLUMN_COUNT: <n>", when present, fixes the number of columns.
// Each point is a line of at least eight values: phi1, Phi, phi2 (Bunge, radians), x, y,
// image quality, confidence index, phase, then up to six more the import does not use.
// A point is not indexed when its phase is 0, its confidence index negative or its angles
// the value 4 pi that marks points without a solution. "#" lines among the points are
// comments; empty lines are passed over.
namespace import {

class AngReader final : public EbsdReader {
public:
    explicit AngReader(TextLines& lines);  // reads the header; throws ImportFailure

    const char* layout() const override { return ".ang"; }
    const std::vector<EbsdPhase>& phases() const override { return phases_; }
    QualityMeasure quality() const override { return {"confidence index", true, "confidence index"}; }
    bool next(EbsdPoint& point) override;

private:
    void readHeaderLine(std::string_view text);

    TextLines& lines_;
    std::vector<EbsdPhase> phases_;
    std::optional<int> columnCount_;
    std::vector<std::string_view> fields_;
};

}  // namespace import
