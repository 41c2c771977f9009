#include "harmonic/fobe/ModuleFOBE.h"

#include "harmonic/fobe/FormFOBE.h"
#include "kit/CoefficientFileFrame.h"
#include "kit/OdfInputFrame.h"
#include "kit/SaveWarnings.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

const kit::Declaration kFOBE{
    .program = {.code = u"FOBE"_s,
                .commandWord = u"FOBE2"_s,
                .outputs = {{u"HOD"_s, u"HOD has coefficients"_s}, kit::listingOutput(u"FOBE"_s)},
                .toCurrentDirectory = {u"LST"_s}},
    .makeForm = [](const kit::Declaration& d) { return new FormFOBE(d); },
    .helpButtonContext = 58,
    .data = kit::binaryOdf(),
    .params = {{u"TextLmax"_s, u"Maximum order of harmonics (<47)"_s, &R::Lmax, 12, KeyFilter::Integer}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            kit::describeOdfHeader(cfg, r);
            cfg.line(r.Lmax);
        },
    .readChecks = kit::symmetryReadChecks(),
    .quirks = {.defaults = [](R& r) { r.Title = u" Default for FOBE"_s; },
               .save = kit::warningsOnSave(u"FOBE"_s,
                                           {{&R::Lmax, Allowed::between(1, 47), u"L max is out of Range"_s}})},
};

}  // namespace

kit::Module& fobeModule() {
    static kit::Module module(kFOBE);
    return module;
}

void FOBELoad() { fobeModule().Load(); }

}  // namespace quindol
