/*
 * Declares the DOSA module to the generic kit::Module: its program and outputs, the data file
 * reader, the iteration parameter boxes, the DOSA.CFG line layout and the read-time checks, plus
 * quirks for the pole figure selection. The quirks turn the record's NumOverlaps codes into check
 * boxes and underlines on the form, and turn them back on Save, so the record keeps the overlap
 * counts of checked rows. The module is a single static, reached through dosaModule and the DOSA
 * functions below.
 */
#include "odf/dosa/ModuleDOSA.h"

#include "app/MiscMessage.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/NotationSwitch.h"
#include "odf/dosa/FormDOSA.h"
#include "odf/overlaps/ModuleOVERLAPS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// NumOverlaps(i): -1 not used, 1 used without overlaps, 2 to 6 overlapped by that many.
constexpr std::int16_t kNotUsed = -1;
constexpr std::int16_t kUsed = 1;

FormDOSA& dosa(kit::WorkbenchForm& form) { return static_cast<FormDOSA&>(form); }
// Caps the record's count at MaxPoleFigures so that loops over the arrays stay within the form's
// rows.
int poleFigures(const R& r) { return std::min<int>(r.NumPoleFigures, MaxPoleFigures); }

void useEveryPoleFigure(R& r) {
    // Indices start at 1, matching the file's numbering; entry 0 is not touched here.
    for (int i = 1; i <= poleFigures(r); ++i) r.NumOverlaps[i] = kUsed;
}

// The lines of DOSA.CFG, read and written from this one description.
void describeDOSACfg(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    // The symmetry line carries a second field, given as 1, that the record does not keep.
    cfg.line(r.CrystalSymmetry, Dropped{u"1"_s});
    cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.line(r.ITZ, r.ABPRO, r.VITPRO, r.PEPS, r.IZICK, r.IRP, r.R, r.RFAK, r.IANFSU, r.RFANF);
    cfg.line(r.NumPoleFigures);
    // The loop runs over the count returned by bound with MaxPoleFigures as its limit, not over
    // NumPoleFigures itself.
    const int count = cfg.bound(r.NumPoleFigures, MaxPoleFigures);
    for (int i = 1; i <= count; ++i) {
        cfg.line(r.H[i], r.K[i], r.L[i], r.NumOverlaps[i], r.ThetaMin[i], r.ThetaMax[i]);
        // Overlap lines follow only rows coded 2 or more; a row coded -1 or 1 stays a single line.
        if (r.NumOverlaps[i] <= 1) continue;
        const int overlaps = cfg.bound(r.NumOverlaps[i], MaxOverlaps);
        for (int c = 1; c <= overlaps; ++c)
            cfg.line(r.OverlapH[i][c], r.OverlapK[i][c], r.OverlapL[i][c], r.OverlapWeight[i][c]);
    }
}

// The selection: a row per pole figure of the file, checked when used, underlined when
// overlapped; the rest cleared and disabled. Then International, the list reloaded at the same
// position, and the record's symmetry.
void showSelection(kit::WorkbenchForm& form, const R& r) {
    FormDOSA& f = dosa(form);
    kit::selectCrystalSymmetry(&f, r.CrystalSymmetry);
    int used = 0;
    for (int j = 0; j < MaxPoleFigures; ++j) {
        const int i = j + 1;
        const bool onFile = i <= poleFigures(r);
        // Every row is reset first, so rows beyond the file's count end up blank, unchecked and
        // disabled.
        f.Check1[j]->setChecked(false);
        f.Check1[j]->setText(QString());
        f.Check1[j]->setEnabled(onFile);
        f.setOverlapped(j, onFile && r.NumOverlaps[i] > 1);
        for (QLineEdit* box : {f.Textthetamin[j], f.Textthetamax[j]}) {
            box->clear();
            box->setEnabled(onFile);
        }
        if (!onFile) continue;
        // The caption is the three indices run together; for example, H 1, K 1, L 0 gives 110.
        f.Check1[j]->setText(QString::number(r.H[i]) + QString::number(r.K[i]) + QString::number(r.L[i]));
        // Codes 1 and above are checked and -1 is not; codes 2 and above were also underlined
        // above.
        if (r.NumOverlaps[i] > 0) {
            f.Check1[j]->setChecked(true);
            ++used;
        }
        f.Textthetamin[j]->setText(kit::boxText(r.ThetaMin[i]));
        f.Textthetamax[j]->setText(kit::boxText(r.ThetaMax[i]));
    }
    // Set after the loop because each setChecked call fires the form's toggle handler, which steps
    // the displayed count; this puts the true number back.
    f.TextSelectedPoleFigures->setText(QString::number(used));

    if (f.OptionInternational->isChecked())
        MiscSwitchNotation(Notation::International, f.ComboCrystalSymmetry, nullptr, KeepSelection::Yes);
    else
        f.OptionInternational->setChecked(true);
    // Selected again after the notation change, which reloads the list.
    kit::selectCrystalSymmetry(&f, r.CrystalSymmetry);
}

bool selectionUsable(const R& r, const FormDOSA& f) {
    bool anyChecked = false;
    for (int i = 1; i <= poleFigures(r); ++i) {
        // Row i of the record is check box i-1 of the form.
        if (!f.Check1[i - 1]->isChecked()) continue;
        anyChecked = true;
        // Only checked rows are tested for 000, and the first one found ends the check with
        // ErrorFlag -1.
        if (r.H[i] == 0 && r.K[i] == 0 && r.L[i] == 0) {
            ui().message(u"QUINDOL"_s, u"One HKL is 000! Disable it."_s, MsgIcon::Warning);
            shell().ErrorFlag = -1;
            return false;
        }
    }
    if (!anyChecked) {
        ui().message(u"QUINDOL"_s, u"At least one HKL must be checked!"_s, MsgIcon::Warning);
        shell().ErrorFlag = -1;
        return false;
    }
    return true;
}

// Save-time range check of one polar-angle box.
bool thetaInRange(float value, const QString& what, QLineEdit* box) {
    // A NaN fails both comparisons and is reported as out of range.
    if (value >= 0 && value <= 90) return true;
    ui().beep();
    MiscMessage(what + u" is out of Range = "_s + kit::messageNumber(value) + u"\nValue must be between 0 and 90."_s,
                box);
    shell().ErrorFlag = -1;
    return false;
}

// Save's part beyond the declared boxes: the selection, the crystal symmetry of the list and
// the polar ranges, each range checked. The boxes say what stops the run.
QString saveSelection(kit::WorkbenchForm& form, R& r) {
    FormDOSA& f = dosa(form);
    // Returns an empty string here too; the warning and ErrorFlag -1 mark the failure.
    if (!selectionUsable(r, f)) return {};
    // No sample symmetry is assumed, as the form's label says, so code 1 is stored.
    r.SampleSymmetry = 1;
    r.CrystalSymmetry = f.ComboCrystalSymmetry->currentIndex() + 1;
    for (int i = 1; i <= poleFigures(r); ++i) {
        const bool checked = f.Check1[i - 1]->isChecked();
        // Unchecked: not used; checked without overlaps: used; checked with overlaps: kept.
        if (r.NumOverlaps[i] < 2 || !checked) r.NumOverlaps[i] = kNotUsed;
        // Trace: code 3 checked stays 3; code 3 unchecked becomes -1; code 1 or -1 checked becomes
        // -1 and then 1.
        if (r.NumOverlaps[i] < 2 && checked) r.NumOverlaps[i] = kUsed;
        const std::optional<float> low = kit::boxNumber(f.Textthetamin[i - 1]);
        const std::optional<float> high = kit::boxNumber(f.Textthetamax[i - 1]);
        // A box that yields no number ends the save with the Overflow text, before any range
        // check.
        if (!low || !high) return u"Overflow"_s;
        r.ThetaMin[i] = *low;
        r.ThetaMax[i] = *high;
    }
    // All values are stored first, then the minima and maxima are checked in two passes, so the
    // first bad minimum is reported before any maximum.
    for (int i = 1; i <= poleFigures(r); ++i)
        if (!thetaInRange(r.ThetaMin[i], u"Thetamin"_s, f.Textthetamin[i - 1])) return {};
    for (int i = 1; i <= poleFigures(r); ++i)
        if (!thetaInRange(r.ThetaMax[i], u"Thetamax"_s, f.Textthetamax[i - 1])) return {};
    return {};
}

// The Overlaps button: the dialog over the checked rows, while the form waits hidden.
void openOverlaps(kit::Module& module, FormDOSA& f) {
    // The dialog needs a usable selection: at least one checked row and no 000 among the checked
    // rows.
    if (!selectionUsable(module.record(), f)) return;
    f.hide();  // ends the modal display: DOSALoad returns while the dialog is open
    OVERLAPSShow();
    // The form is shown again, not modally, only when the dialog ended without setting ErrorFlag.
    if (shell().ErrorFlag == 0) f.showModeless();
}

const QString kZeroOrOne = u"Enter either 0 or 1"_s;
const QString kTenth = u"Enter a value between 0.1 and 10.0"_s;

const kit::Declaration kDOSA{
    .program = {.code = u"DOSA"_s,
                .commandWord = u"DOSA2"_s,
                .outputs = {{u"XPX"_s, u"XPX has experimental and calculated pole figures"_s},
                            {u"YOD"_s, u"YOD has binary ODF"_s},
                            {u"LST"_s, u"LST has listing and error messages"_s}},
                .copyOrder = {u"YOD"_s, u"XPX"_s, u"LST"_s}},
    .makeForm = [](const kit::Declaration& d) { return new FormDOSA(d); },
    .helpButtonContext = 35,
    .data = {.demoFile = u"DEMO1.XPa"_s,
             .reader = ReadPoleFigureFile,
             .typeWord = u"X??"_s,
             .pattern = u"*.x??"_s,
             .rereadByReadCFG = false},
    .frames = {{u"Frame2"_s, u"Iteration Parameters"_s,
                {{u"TextITZ"_s, u"Iteration steps"_s, &R::ITZ, 20, KeyFilter::Integer, Allowed::between(1, 50),
                  u"Enter a value between 1 and 50"_s, u"20"_s},
                 {u"TextABPRO"_s, u"Minimum RP"_s, &R::ABPRO, 1, KeyFilter::None, Allowed::between(0.5f, 50),
                  u"Enter a value between 0.5 and 50.0"_s, u"1"_s},
                 {u"TextVITPRO"_s, u"Convergence"_s, &R::VITPRO, 0.3, KeyFilter::Real, Allowed::between(0.1f, 1),
                  u"Enter a value between 0.1 and 1.0"_s, u"0.3"_s},
                 {u"TextPEPS"_s, u"RP0 level (mrd)"_s, &R::PEPS, 0.05, KeyFilter::Real, Allowed::between(0.01f, 1),
                  u"Enter a value between 0.01 and 1.0"_s, u"0.05"_s},
                 {u"TextIRP"_s, u"RP(0) or RP1(1)"_s, &R::IRP, 0, KeyFilter::Integer, Allowed::oneOf({0, 1}), kZeroOrOne,
                  u"0"_s},
                 {u"TextR"_s, u"Iteration Expon."_s, &R::R, 2, KeyFilter::Real, Allowed::between(0.1f, 10), kTenth, u"2"_s},
                 {u"TextIANFSU"_s, u"Opt. Start (1)"_s, &R::IANFSU, 1, KeyFilter::Integer, Allowed::oneOf({0, 1}),
                  kZeroOrOne, u"1"_s},
                 {u"TextRFANF"_s, u"RP Start"_s, &R::RFANF, 2, KeyFilter::Real, Allowed::between(0.1f, 10), kTenth,
                  u"2"_s},
                 {u"TextIZICK"_s, u"Zig-Zag Regime"_s, &R::IZICK, 1, KeyFilter::Integer, Allowed::oneOf({0, 1}),
                  kZeroOrOne, u"1"_s},
                 {u"TextRFAK"_s, u"R-Fact. Zig-Zag"_s, &R::RFAK, 1.1, KeyFilter::Real, Allowed::between(0.1f, 10), kTenth,
                  u"1.1"_s}}}},
    .params = kit::latticeParams(),  // the form checks them as they are left
    .configLines = describeDOSACfg,
    .readChecks = {{.field = &R::CrystalSymmetry,
                    .message = u"Crystal Symmetry and Lattice Parameters are Missing"_s,
                    .fails = [](const R& r) { return r.CrystalSymmetry == 0; },
                    .resetsPointer = false,
                    .stops = false},
                   {.field = &R::NumPoleFigures,
                    .message = u"Warning : Number of Pole Figures is Out of Range"_s,
                    .fails =
                        [](const R& r) {
                            // The count is flagged only when the symmetry is a known code 1 to 11.
                            // A file whose symmetry is 0 or out of range gets only the symmetry
                            // messages, not this one.
                            const bool knownSymmetry = r.CrystalSymmetry >= 1 && r.CrystalSymmetry <= 11;
                            return knownSymmetry && (r.NumPoleFigures < 1 || r.NumPoleFigures > MaxPoleFigures);
                        },
                    .resetsPointer = false,
                    .stops = false},
                   {&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s}},
    .quirks = {.prepareForm = [](kit::WorkbenchForm& f) { kit::loadCrystalList(&f); },
               .defaults = useEveryPoleFigure,
               .update = showSelection,
               .save = saveSelection,
               .fileChanged = useEveryPoleFigure,  // a new file uses every pole figure again
               .wire =
                   [](kit::Module& module, kit::WorkbenchForm& form) {
                       // The handler captures the module so that openOverlaps can check the
                       // module's record against the form.
                       FormDOSA& f = dosa(form);
                       QObject::connect(f.CommandOverlaps, &QPushButton::clicked, &f,
                                        [&module, &f] { openOverlaps(module, f); });
                   }},
};

}  // namespace

kit::Module& dosaModule() {
    // Built on first use and kept for the program's lifetime, so the record survives between
    // loads.
    static kit::Module module(kDOSA);
    return module;
}

DatasetRecord& dosaRecord() { return dosaModule().record(); }
// The cast holds because kDOSA's makeForm builds a FormDOSA.
FormDOSA& dosaForm() { return static_cast<FormDOSA&>(dosaModule().form()); }
FormDOSA* dosaFormIfLoaded() { return dosaModule().loadedForm<FormDOSA>(); }

void DOSALoad() { dosaModule().Load(); }
void DOSAReadCFG() { dosaModule().ReadCFG(); }
// The same test as the Overlaps button, with the same warnings and ErrorFlag.
bool DOSACheck() { return selectionUsable(dosaRecord(), dosaForm()); }

}  // namespace quindol
