#include "process/uvra/ModuleUVRA.h"

#include "core/ShellState.h"
#include "kit/EulerSectionLists.h"
#include "kit/StrictNumber.h"
#include "process/uvra/FormUVRA.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

const QStringList kAngleBoxes = {u"TextAlpha0"_s, u"TextBeta0"_s, u"TextGamma0"_s,
                                 u"TextAlphaR"_s, u"TextBetaR"_s, u"TextGammaR"_s};

// The ODF's header values live in UVRA.CFG: the file's header is read only by the Default and
// when a file is picked with Change File, never on opening.
kit::DataFileKind odfReadWhenPicked() {
    kit::DataFileKind kind = kit::binaryOdf();
    kind.rereadByReadCFG = false;
    kind.readOnLoad = false;
    return kind;
}

// Save warns as reading does (a beep, the normal pointer, a box titled UVRASave), but stops the run.
const kit::Checks kSaveChecks = {
    {&R::EulerConvention, Allowed::between(0, 4), u"Euler Convention is out of Range"_s},
    {&R::SectionType, Allowed::between(1, 2), u"SectionType is out of Range = "_s},
};

QString saveLists(kit::WorkbenchForm& form, R& r) {
    r.EulerConvention = std::int16_t(kit::selectedConvention(&form));
    r.SectionType = std::int16_t(kit::selectedSectionType(&form));
    r.SectionSampleSymmetry = kit::sectionSymmetryCode(&form, r.SectionSampleSymmetry);
    // The angles must be numbers as a whole: an empty box is no 0 here.
    if (QString error = kit::conversionError(&form, kAngleBoxes); !error.isEmpty()) return error;
    if (!kit::warnReadChecks(r, kSaveChecks, u"UVRASave"_s)) shell().ErrorFlag = -1;
    return {};
}

const kit::Declaration kUVRA{
    .program = {.code = u"UVRA"_s,
                .commandWord = u"UVRA2"_s,
                .outputs = {{u"YZZ"_s, u"YZZ has new binary ODF"_s},
                            {u"XZZ"_s, u"XZZ has new ASCII ODF"_s},
                            {.extension = u"LST"_s,
                             .description = u"UVRA.LST has listing and error messages"_s,
                             .lineBreak = false,
                             .withBaseName = false}},
                .toCurrentDirectory = {u"LST"_s, u"STD"_s}},
    .makeForm = [](const kit::Declaration& d) { return new FormUVRA(d); },
    .helpButtonContext = 43,
    .data = odfReadWhenPicked(),
    .params = {{u"TextAlpha0"_s, {}, &R::Alpha0, 59, KeyFilter::Real},
               {u"TextBeta0"_s, {}, &R::Beta0, 37, KeyFilter::Real},
               {u"TextGamma0"_s, {}, &R::Gamma0, 63.5, KeyFilter::Real},
               {u"TextAlphaR"_s, {}, &R::AlphaR, 59, KeyFilter::Real},
               {u"TextBetaR"_s, {}, &R::BetaR, 57, KeyFilter::Real},
               {u"TextGammaR"_s, {}, &R::GammaR, 63.5, KeyFilter::Real}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.CrystalSymmetry, r.SampleSymmetry, r.SectionSampleSymmetry);
            // The lattice is written for the program only: after opening from this file it stays 0.
            cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
            cfg.line(r.OdMax, r.OdSpare1, r.OdIndex, r.OdSpare2);
            cfg.line(r.EulerConvention);
            cfg.line(r.SectionType);
            cfg.line(r.Alpha0, r.Beta0, r.Gamma0);
            cfg.line(r.AlphaR, r.BetaR, r.GammaR);
        },
    .readChecks = {{&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                   {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s},
                   {&R::EulerConvention, Allowed::between(0, 4), u"Euler Convention is out of Range"_s},
                   {&R::SectionType, Allowed::between(0, 3), u"SectionType is out of Range = "_s}},
    .quirks = {.prepareForm = [](kit::WorkbenchForm& f) { kit::loadSectionLists(&f); },
               .defaults =
                   [](R& r) {
                       r.SectionSampleSymmetry = 1;
                       r.EulerConvention = 2;
                       r.SectionType = 2;
                   },
               // The stored section type is never shown: the first type of the convention is.
               .update =
                   [](kit::WorkbenchForm& f, const R& r) {
                       kit::showSectionSymmetry(&f, r.SectionSampleSymmetry);
                       kit::showConvention(&f, r.EulerConvention);
                   },
               .save = saveLists,
               .wire = [](kit::Module&, kit::WorkbenchForm& f) { kit::wireSectionTypes(&f); }},
};

}  // namespace

kit::Module& uvraModule() {
    static kit::Module module(kUVRA);
    return module;
}

void UVRALoad() { uvraModule().Load(); }

}  // namespace quindol
