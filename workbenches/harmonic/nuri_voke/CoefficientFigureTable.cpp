#include "harmonic/nuri_voke/CoefficientFigureTable.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// NURI's run on behalf of `code`: its configuration and status in the fixed directory, its
// files named NURI, and the one result copied next to the coefficient file.
kit::Program nuriRun(const QString& code, const QString& result, const QString& description) {
    return {.code = code,
            .commandWord = u"NURI"_s,
            .outputs = {{result, description}},
            .settingsFile = code + u"2.CFG"_s,
            .configPlace = kit::Place::Fixed,
            .statusPlace = kit::Place::Fixed,
            .fileStem = u"NURI"_s,
            .configFile = u"VESK.CFG"_s};
}

}  // namespace

const CoefficientFigureTable& coefficientFigureTable(FigureKind kind) {
    static const CoefficientFigureTable tables[] = {
        {FigureKind::NURI, nuriRun(u"NURI"_s, u"XHP"_s, u"XHP has calculated pole figures"_s),
         u"NURI: Calculates Pole Figures from Coefficients"_s, u"Enter HKL values for pole figures"_s, u"Wgt.%"_s,
         62, false, true, false},
        {FigureKind::VOKE, nuriRun(u"VOKE"_s, u"XHI"_s, u"XHI has inverse pole figures"_s),
         u"VOKE: Calculates Inverse Pole Figures from Coefficients"_s,
         u"Pseudocubic HKL values for inverse pole figures"_s, u"Wgt%"_s, 64, true, false, true},
    };
    return tables[static_cast<std::size_t>(kind)];
}

}  // namespace quindol
