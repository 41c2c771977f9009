/*
 * Declares ROVA as a kit::Module. The declaration gives the program and its outputs, the form
 * factory, the Frame4 check boxes bound to record fields, the CFG layout, and the read checks. The
 * module is built once from this declaration.
 */
#include "acquire_convert_display/rova/ModuleROVA.h"

#include "acquire_convert_display/rova/FormROVA.h"
#include "kit/OdfInputFrame.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// Each output is tied through reportedWhen to the same record field its check box sets: XOD with
// XodOutputFlag, STD with FormatOption, ODF with MaudOutputFlag.
const kit::Declaration kROVA{
    .program = {.code = u"ROVA"_s,
                .commandWord = u"ROVA2"_s,
                .outputs = {{.extension = u"XOD"_s,
                             .description = u"XOD has ODF in Ashcombe format"_s,
                             .reportedWhen = &R::XodOutputFlag},
                            {.extension = u"STD"_s,
                             .description = u"STD has Standard Listing File"_s,
                             .reportedWhen = &R::FormatOption},
                            {.extension = u"ODF"_s, .description = u"ODF has MAUD File"_s, .reportedWhen = &R::MaudOutputFlag},
                            kit::listingOutput(u"ROVA"_s)},
                .toCurrentDirectory = {u"LST"_s}},
    .makeForm = [](const kit::Declaration& d) { return new FormROVA(d); },
    .helpButtonContext = 71,
    .data = kit::binaryOdf(),
    .frames = {{u"Frame4"_s, u"File Selection"_s,
                {{u"CheckXOD"_s, u"ODF in  Ashcombe format (fn.xod)"_s, &R::XodOutputFlag, 1},
                 {u"CheckList"_s, u"ODF in  standard listing format (fn.std)"_s, &R::FormatOption, 0},
                 {u"CheckMAUD"_s, u"ODF in MAUD string format (fn.odf)"_s, &R::MaudOutputFlag, 0}}}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            kit::describeOdfHeader(cfg, r);
            // After the shared ODF header, the three flags go on one line, in the same order as
            // the check boxes.
            cfg.line(r.XodOutputFlag, r.FormatOption, r.MaudOutputFlag);
        },
    .readChecks = {{&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                   {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s}},
};

}  // namespace

kit::Module& rovaModule() {
    // As a function-local static, the module is built on first use, and the same one serves every
    // later call.
    static kit::Module module(kROVA);
    return module;
}

// Loading is left to the module, which builds the form through makeForm.
void ROVALoad() { rovaModule().Load(); }

}  // namespace quindol
