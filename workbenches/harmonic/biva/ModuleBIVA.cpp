#include "harmonic/biva/ModuleBIVA.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/run/RunProtocol.h"
#include "harmonic/biva/FormBIVA.h"
#include "kit/CoefficientFileFrame.h"
#include "kit/SaveWarnings.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// BIVA.CFG (fixed directory) and BIVA2.CFG alike, the data file on line 3.
void describeBIVA(kit::ConfigLines& cfg, R& r) {
    kit::describeCoefficientHeader(cfg, r);
    cfg.line(r.Lmax);
    cfg.line(r.AlphaR, r.BetaR, r.GammaR);
}

// The program is not started: its files are ready for a corrected one.
void reportFaultyProgram(R&) {
    ui().beep();
    ui().message(u"BIVARun"_s,
                 u"Sorry, there is a bug in BIVA.EXE.\n"
                 u"The rotation is not calculated; its input files are prepared. "
                 u"Please ask the QUINDOL maintainers for a corrected BIVA."_s,
                 MsgIcon::Warning);
    shell().ErrorFlag = -1;
}

const kit::Declaration kBIVA{
    .program = {.code = u"BIVA"_s, .settingsFile = u"BIVA2.CFG"_s, .configPlace = kit::Place::Fixed},
    .makeForm = [](const kit::Declaration& d) { return new FormBIVA(d); },
    .helpButtonContext = 100,
    .data = kit::coefficientFile(),
    .frames = {{u"FrameAngles"_s,
                u"Sample Rotation Angles, Bunge Convention (Z old center, Y old top)"_s,
                {{u"TextAngle1"_s, u"Angle 1 (rotate  around Z, counterclockwise, Y to Y')"_s, &R::AlphaR, 0,
                  KeyFilter::Real},
                 {u"TextAngle2"_s, u"Angle 2 (rotate around Y', counterclockwise, Z to Z')"_s, &R::BetaR, 0,
                  KeyFilter::Real},
                 {u"TextAngle3"_s, u"Angle 3 (rotate around Z')"_s, &R::GammaR, 0, KeyFilter::Real}}}},
    .params = {{u"TextLmax"_s, {}, &R::Lmax, 22, KeyFilter::Integer}},
    .configLines = describeBIVA,
    .readChecks = kit::symmetryReadChecks(),
    .quirks = {.update = [](kit::WorkbenchForm& form, const R& r) { kit::showCoefficientFileFrame(&form, r); },
               .save = kit::warningsOnSave(u"BIVA"_s, {{.field = &R::Lmax,
                                                        .message = u"L max is out of Range"_s,
                                                        .fails = [](const R& r) {
                                                            return r.Lmax > r.FileLmax || r.Lmax < 0;
                                                        }}}),
               .afterFiles = reportFaultyProgram},
    .programConfigLines = describeBIVA,
    .beforeRun = MiscHarmonicNotice,
};

}  // namespace

kit::Module& bivaModule() {
    static kit::Module module(kBIVA);
    return module;
}

void BIVALoad() { bivaModule().Load(); }

}  // namespace quindol
