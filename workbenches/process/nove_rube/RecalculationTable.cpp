#include "process/nove_rube/RecalculationTable.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// The program of a twin: <CODE>2 runs it; its result is copied next to the data file, its
// listing reported under its own name and copied into the current directory.
kit::Program programOf(const QString& code, const QString& result, const QString& description) {
    return {.code = code,
            .commandWord = code + u'2',
            .outputs = {{result, description}, kit::listingOutput(code)},
            .toCurrentDirectory = {u"LST"_s}};
}

}  // namespace

const RecalculationTable& recalculationTable(Twin twin) {
    static const RecalculationTable tables[] = {
        {Twin::NOVE, programOf(u"NOVE"_s, u"XPO"_s, u"XPO has calculated pole figures"_s),
         u"NOVE: Calculates Pole Figures from ODF"_s, u"Lattice Parameters (check only)"_s, u"HKL Calculations"_s,
         u"Enter HKL values for pole figures"_s, 40, 39, true, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {Twin::RUBE, programOf(u"RUBE"_s, u"XIO"_s, u"XIO has inverse pole figure"_s),
         u"RUBE: Calculates Inverse Pole Figures from ODF"_s, u"Lattice Parameters (for check only)"_s,
         u"Inverse pole figure calculations"_s, u"Enter pseudocubic HKL values "_s, 38, 37, false, {{0, 0, 1}}},
    };
    return tables[static_cast<std::size_t>(twin)];
}

}  // namespace quindol
