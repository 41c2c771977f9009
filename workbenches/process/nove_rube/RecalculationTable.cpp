#include "process/nove_rube/RecalculationTable.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// Each point with NOVE's value first and RUBE's second.
template <class T>
using Both = std::array<T, 2>;

struct Differences {
    Both<QString> code;
    Both<QString> formCaption;
    Both<QString> latticeCaption;
    Both<QString> gridCaption;
    Both<QString> gridLabel;
    Both<int> formHelpContext;
    Both<int> helpButtonContext;
    Both<bool> checksSymmetryCodes;
    Both<QList<Reflection>> defaultReflections;
    Both<QString> result;             // extension of the result file
    Both<QString> resultDescription;  // its report line after the data file's base name
};

const Differences& differences() {
    static const Differences table{
        .code = {u"NOVE"_s, u"RUBE"_s},
        .formCaption = {u"NOVE: Calculates Pole Figures from ODF"_s,
                        u"RUBE: Calculates Inverse Pole Figures from ODF"_s},
        .latticeCaption = {u"Lattice Parameters (check only)"_s, u"Lattice Parameters (for check only)"_s},
        .gridCaption = {u"HKL Calculations"_s, u"Inverse pole figure calculations"_s},
        .gridLabel = {u"Enter HKL values for pole figures"_s, u"Enter pseudocubic HKL values "_s},
        .formHelpContext = {40, 38},
        .helpButtonContext = {39, 37},
        .checksSymmetryCodes = {true, false},
        .defaultReflections = {QList<Reflection>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, QList<Reflection>{{0, 0, 1}}},
        .result = {u"XPO"_s, u"XIO"_s},
        .resultDescription = {u"XPO has calculated pole figures"_s, u"XIO has inverse pole figure"_s},
    };
    return table;
}

RecalculationTable tableOf(Twin twin) {
    const Differences& d = differences();
    const auto n = static_cast<std::size_t>(twin);
    const QString& code = d.code[n];
    return {
        .twin = twin,
        .program = {.code = code,
                    .commandWord = code + u'2',
                    .outputs = {{d.result[n], d.resultDescription[n]},
                                // The listing is reported under its own name and stays in WorkDir.
                                {.extension = u"LST"_s,
                                 .description = code + u".LST has error messages"_s,
                                 .lineBreak = false,
                                 .withBaseName = false}},
                    .copyOrder = {d.result[n]}},
        .formCaption = d.formCaption[n],
        .latticeCaption = d.latticeCaption[n],
        .gridCaption = d.gridCaption[n],
        .gridLabel = d.gridLabel[n],
        .formHelpContext = d.formHelpContext[n],
        .helpButtonContext = d.helpButtonContext[n],
        .checksSymmetryCodes = d.checksSymmetryCodes[n],
        .defaultReflections = d.defaultReflections[n],
    };
}

}  // namespace

const RecalculationTable& recalculationTable(Twin twin) {
    static const RecalculationTable tables[] = {tableOf(Twin::NOVE), tableOf(Twin::RUBE)};
    return tables[static_cast<std::size_t>(twin)];
}

}  // namespace quindol
