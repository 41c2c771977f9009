/*
 * Declares the VATI workbench as a kit::Declaration, built into a Module on the first call to
 * vatiModule. The two parameter frames, smoothing and sharpening, each have a check box;
 * enableRules turns the boxes under each one on and off with it. The settings file holds the ODF
 * header, then a smoothing line, then a sharpening line. Reading and saving use different ranges
 * for the same fields.
 */
#include "process/vati/ModuleVATI.h"

#include "kit/OdfInputFrame.h"
#include "process/vati/FormVATI.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// The sharpened YSS output is reported only when SharpenFlag is set; YSO and the listing are
// always reported.
const kit::Declaration kVATI{
    .program = {.code = u"VATI"_s,
                .commandWord = u"VATI2"_s,
                .outputs = {{u"YSO"_s, u"YSO has binary smoothed ODF"_s},
                            {.extension = u"YSS"_s,
                             .description = u"YSS has binary sharpened ODF"_s,
                             .reportedWhen = &R::SharpenFlag},
                            kit::listingOutput(u"VATI"_s)},
                .toCurrentDirectory = {u"LST"_s}},
    .makeForm = [](const kit::Declaration& d) { return new FormVATI(d); },
    .helpButtonContext = 41,
    .data = kit::binaryOdf(),
    .frames = {{u"Frame7"_s, u"Smoothing"_s,
                {{u"CheckSmoothFlag"_s, u"Smooth"_s, &R::SmoothOption, 1},
                 {u"TextBellCurveWidth"_s, u"Bell Curve Width (>3)"_s, &R::BellCurveWidth, 7.5, KeyFilter::Real,
                  Allowed::greaterThan(0).rounded(), u"Enter a value greater than zero"_s, u"5"_s},
                 {u"TextParameter1"_s, u"Bell Limit Factor (2)"_s, &R::SmoothParameter1, 2, KeyFilter::Real},
                 {u"TextParameter2"_s, u"Factor Value (5e-4)"_s, &R::SmoothParameter2, 0.0005, KeyFilter::Real}}},
               {u"Frame3"_s, u"Sharpening"_s,
                {{u"CheckSharpenFlag"_s, u"Sharpen"_s, &R::SharpenFlag, 0},
                 {u"TextConvergence"_s, u"Convergence (1-3)"_s, &R::Convergence, 1.4, KeyFilter::Real},
                 {u"TextTIndex"_s, u"T Index (0: from OD)"_s, &R::TIndex, 0}}}},
    .enableRules = {{u"CheckSmoothFlag"_s, {u"TextBellCurveWidth"_s, u"TextParameter1"_s, u"TextParameter2"_s}},
                    {u"CheckSharpenFlag"_s, {u"TextConvergence"_s}}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            // The ODF header goes first, then the smoothing line, then the sharpening line;
            // reading follows the same order.
            kit::describeOdfHeader(cfg, r);
            // The bell curve width is checked against 0.5 to 30 on reading but 2 to 30 on saving.
            // So a width of 1 is accepted from the file but refused on save. On save,
            // SmoothParameter1 must lie in 1 to 3 and SmoothParameter2 in 0 to 1.
            cfg.line(r.SmoothOption, r.BellCurveWidth, r.SmoothParameter1, r.SmoothParameter2);
            // On save, TIndex may be 0 or any value from 1 up. For example, 0.5 and -1 are
            // refused, while 0 and 2 pass.
            cfg.line(r.SharpenFlag, r.Convergence, r.TIndex);
        },
    // The ranges differ from the captions and between reading and saving; each is kept as given.
    .readChecks = {{&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                   {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s},
                   {&R::BellCurveWidth, Allowed::between(0.5f, 30), u"Bell Curve Width is out of Range = "_s},
                   {&R::Convergence, Allowed::between(1, 10), u"Convergence is out of Range = "_s}},
    .saveChecks = {{&R::BellCurveWidth, Allowed::between(2, 30), u"Bell Curve Width is out of Range = "_s},
                   {&R::Convergence, Allowed::between(1, 10), u"Convergence is out of Range = "_s},
                   {.field = &R::TIndex,
                    .message = u"T Index is out of Range = "_s,
                    .fails = [](const R& r) { return r.TIndex != 0 && r.TIndex < 1; }},
                   {&R::SmoothParameter1, Allowed::between(1, 3), u"Factor is out of Range"_s},
                   {&R::SmoothParameter2, Allowed::between(0, 1), u"Resolution Factor is out of Range"_s}},
};

}  // namespace

// The module is made on first call and then shared by every later call.
kit::Module& vatiModule() {
    static kit::Module module(kVATI);
    return module;
}

void VATILoad() { vatiModule().Load(); }

}  // namespace quindol
