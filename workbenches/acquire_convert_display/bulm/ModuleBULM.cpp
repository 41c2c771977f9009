/*
 * Declares the BULM module: the record fields its form edits, seven lower-bound checks applied on
 * save, and hooks that fill defaults, name an unnamed output, wire the file buttons and write the
 * run files. For a run, writeRunFiles writes BULM.CFG through describeBULM. Only when a defocusing
 * file is named does it also copy that file to BULM.INP in the work directory. bulmModule keeps
 * one static Module built from kBULM, and BULMLoad opens it.
 */
#include "acquire_convert_display/bulm/ModuleBULM.h"

#include "acquire_convert_display/bulm/FormBULM.h"
#include "core/ShellState.h"
#include "kit/FileButton.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// The call order is the BULM.CFG layout: output title and file first, then the defocusing title
// and file, then the seven numbers in the frames' order. The same function is the declaration's
// configLines, so the run file and the saved configuration share one layout.
void describeBULM(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title2);
    cfg.line(r.DataFile2);
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.TwoTheta);
    cfg.line(r.Thickness);
    cfg.line(r.Absorption);
    cfg.line(r.ThetaWidth);
    cfg.line(r.BeamWidth);
    cfg.line(r.ReceivingSlit);
    cfg.line(r.SlitDistance);
}

// BULM.CFG, and BULM.INP only when a defocusing curve is named.
QString writeRunFiles(R& r) {
    // A failed CFG write returns its message at once, so no BULM.INP is copied after it.
    if (QString error = kit::writeWorkFile(u"BULM.CFG"_s, [&r](kit::ConfigLines& cfg) { describeBULM(cfg, r); });
        !error.isEmpty())
        return error;
    // defaults stores a single blank in DataFile, which trims to empty, so a fresh record skips
    // the copy and returns an empty string.
    if (r.DataFile.trimmed().isEmpty()) return {};
    // The copy replaces any BULM.INP already in the work directory, and the text copyOverwriting
    // returns becomes this function's result.
    return kit::copyOverwriting(r.DataFile.trimmed(), workPath(u"BULM.INP"_s));
}

void defaults(R& r) {
    r.DataFile = u" "_s;
    r.Title = u"No input for BULM"_s;
    r.DataFile2 = workPath(u"DEFAULT.ZOR"_s);
    r.Title2 = u"Default Output for BULM"_s;
}

// The curve is always written somewhere: a run without an output name writes NO_NAME.ZOR.
QString nameTheOutput(kit::WorkbenchForm&, R& r) {
    // The test trims first, so an output name of only blanks is also replaced by NO_NAME.ZOR. The
    // function itself always returns an empty string.
    if (r.DataFile2.trimmed().isEmpty()) r.DataFile2 = u"NO_NAME.ZOR"_s;
    return {};
}

// A file button's path into one of the record's files, then BULMrefresh's Update.
void wireFileButtons(kit::Module& module, kit::WorkbenchForm& form) {
    // refreshInto binds the module and the procedure name BULMrefresh, so the two choosers differ
    // only in the record field they fill: DataFile2 for the output, DataFile for the defocusing
    // curve.
    const auto refreshInto = [&module](QString R::* file) { return kit::pathIntoRecord(module, file, u"BULMrefresh"_s); };
    kit::wireFileButton(form, {u"Command3"_s, u"TextFileOutput"_s, u"ZOR"_s, u"*.zor"_s, kit::Chooser::New},
                        refreshInto(&R::DataFile2));
    // The type ZO? and pattern *.zo? accept any extension starting with zo, which is wider than
    // the output chooser's ZOR.
    kit::wireFileButton(form, {u"Command1"_s, u"TextFileDefocus"_s, u"ZO?"_s, u"*.zo?"_s}, refreshInto(&R::DataFile));
    kit::wireClearButton(form, u"Command5"_s, {u"TextTitleDefocus"_s, u"TextFileDefocus"_s});
}

// Each save check only sets a lower bound. A Receiving Slit Width of 0.05 fails against 0.1, while
// the other fields need at least 0.0001, or 0.001 for the 2 Theta width.
const kit::Declaration kBULM{
    .program = {.code = u"BULM"_s,
                .commandWord = u"BULM2"_s,
                .outputs = {{u"ZOR"_s, u"ZOR has correction curve"_s}},
                .copiesNamedAfter = &R::DataFile2,
                .successNamesFile = false},
    .makeForm = [](const kit::Declaration& d) { return new FormBULM(d); },
    .helpButtonContext = 24,
    .data = {.demoFile = u"DEFAULT.ZOR"_s, .rereadByReadCFG = false},
    .frames = {{u"Frame2"_s, u"Bragg Angle"_s, {{u"Text2Theta"_s, u"2 Theta"_s, &R::TwoTheta, 20, KeyFilter::Real}}},
               {u"Frame4"_s, u"Thin Film Parameters (Default: thick sample)"_s,
                {{u"TextThickness"_s, u"Film Thickness (microns)"_s, &R::Thickness, 1000, KeyFilter::Real},
                 {u"TextAbsorption"_s, u"Lin. Absorption Coeff. (1/cm)"_s, &R::Absorption, 100, KeyFilter::Real}}},
               {u"Frame3"_s, u"Goniometer Geometry (If no Defocusing Curve)"_s,
                {{u"Text2ThetaWidth"_s, u"2 Theta Width (Deg.) [alpha = 0 Deg.]"_s, &R::ThetaWidth, 1, KeyFilter::Real},
                 {u"TextBeamWidth"_s, u"Beam Width At Sample (mm)"_s, &R::BeamWidth, 1, KeyFilter::Real},
                 {u"TextReceivingSlit"_s, u"Receiving Slit Width (mm)"_s, &R::ReceivingSlit, 1, KeyFilter::Real},
                 {u"TextDistance"_s, u"Distance of Slit from Sample"_s, &R::SlitDistance, 200, KeyFilter::Real}}}},
    .params = {{u"TextTitleOutput"_s, u"Title"_s, &R::Title2},
               {u"TextFileOutput"_s, u"File [.ZOR]"_s, &R::DataFile2},
               {u"TextTitleDefocus"_s, u"Title"_s, &R::Title},
               {u"TextFileDefocus"_s, u"File [.ZOR]"_s, &R::DataFile}},
    .configLines = describeBULM,
    .saveChecks = {{&R::TwoTheta, Allowed::atLeast(0.0001f), u"2 Theta is out of range"_s},
                   {&R::Thickness, Allowed::atLeast(0.0001f), u"Thickness is out of range"_s},
                   {&R::Absorption, Allowed::atLeast(0.0001f), u"Absorption Coefficient is out of range"_s},
                   {&R::ThetaWidth, Allowed::atLeast(0.001f), u"2 Theta Width is out of range"_s},
                   {&R::BeamWidth, Allowed::atLeast(0.0001f), u"Beam Width is out of range"_s},
                   {&R::ReceivingSlit, Allowed::atLeast(0.1f), u"Receiving Slit Width is out of range"_s},
                   {&R::SlitDistance, Allowed::atLeast(0.0001f), u"Receiving Slit Distance is out of range"_s}},
    .quirks = {.defaults = defaults,
               .save = nameTheOutput,
               .runFiles = [](kit::Module& module) { return writeRunFiles(module.record()); },
               .wire = wireFileButtons},
};

}  // namespace

kit::Module& bulmModule() {
    // The function-local static builds the module on the first call, and every later call,
    // BULMLoad included, shares that instance and its record.
    static kit::Module module(kBULM);
    return module;
}

void BULMLoad() { bulmModule().Load(); }

}  // namespace quindol
