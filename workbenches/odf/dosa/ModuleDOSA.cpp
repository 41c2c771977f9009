#include "odf/dosa/ModuleDOSA.h"

#include "app/MiscMessage.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/NotationSwitch.h"
#include "forms/ProcedureError.h"
#include "kit/Commands.h"
#include "odf/dosa/FormDOSA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol {

const kit::Program kDOSA{
    .code = u"DOSA"_s,
    .commandWord = u"DOSA2"_s,
    .outputs = {{u"XPX"_s, u"XPX has experimental and calculated pole figures"_s},
                {u"YOD"_s, u"YOD has binary ODF"_s},
                {u"LST"_s, u"LST has listing and error messages"_s}},
    .copyOrder = {u"YOD"_s, u"XPX"_s, u"LST"_s},
};

namespace {

DatasetRecord record;
// Run, Help, Close and Change File (a new pole-figure file makes every pole figure used again).
kit::FormSlot<FormDOSA> form([](FormDOSA& f) {
    kit::wireCommands(f, {.run = DOSARun,
                          .helpContext = 35,
                          .typeWord = u"X??"_s,
                          .pattern = u"*.x??"_s,
                          .changeFile = [](const QString& path) { DOSARefresh(path, true); }});
});

// NumOverlaps(i): -1 not used, 1 used without overlaps, 2 to 6 overlapped by that many.
constexpr std::int16_t kNotUsed = -1;
constexpr std::int16_t kUsed = 1;

void useEveryPoleFigure() {
    for (int i = 1; i <= std::min<int>(record.NumPoleFigures, MaxPoleFigures); ++i) record.NumOverlaps[i] = kUsed;
}

void warnReadCFG(const QString& text) {
    ui().beep();
    ui().message(u"DOSAReadCFG"_s, text, MsgIcon::Warning);
}

QString hklCaption(int i) {
    return QString::number(record.H[i]) + QString::number(record.K[i]) + QString::number(record.L[i]);
}

kit::Params titleAndPath() {
    return {{u"TextTitle"_s, {}, &DatasetRecord::Title}, {u"TextDataFile"_s, {}, &DatasetRecord::DataFile}};
}

// Save-time range check of one polar-angle box.
bool thetaInRange(float value, const QString& what, QLineEdit* box) {
    if (value >= 0 && value <= 90) return true;
    ui().beep();
    MiscMessage(what + u" is out of Range = "_s + kit::messageNumber(value) + u"\nValue must be between 0 and 90."_s,
                box);
    shell().ErrorFlag = -1;
    return false;
}

}  // namespace

const kit::ParamFrame& dosaIterationFrame() {
    using R = DatasetRecord;
    const QString zeroOrOne = u"Enter either 0 or 1"_s;
    const QString tenth = u"Enter a value between 0.1 and 10.0"_s;
    static const kit::ParamFrame frame{
        u"Frame2"_s, u"Iteration Parameters"_s,
        {{u"TextITZ"_s, u"Iteration steps"_s, &R::ITZ, 20, KeyFilter::Integer, Allowed::between(1, 50),
          u"Enter a value between 1 and 50"_s, u"20"_s},
         {u"TextABPRO"_s, u"Minimum RP"_s, &R::ABPRO, 1, KeyFilter::None, Allowed::between(0.5f, 50),
          u"Enter a value between 0.5 and 50.0"_s, u"1"_s},
         {u"TextVITPRO"_s, u"Convergence"_s, &R::VITPRO, 0.3, KeyFilter::Real, Allowed::between(0.1f, 1),
          u"Enter a value between 0.1 and 1.0"_s, u"0.3"_s},
         {u"TextPEPS"_s, u"RP0 level (mrd)"_s, &R::PEPS, 0.05, KeyFilter::Real, Allowed::between(0.01f, 1),
          u"Enter a value between 0.01 and 1.0"_s, u"0.05"_s},
         {u"TextIRP"_s, u"RP(0) or RP1(1)"_s, &R::IRP, 0, KeyFilter::Integer, Allowed::oneOf({0, 1}), zeroOrOne, u"0"_s},
         {u"TextR"_s, u"Iteration Expon."_s, &R::R, 2, KeyFilter::Real, Allowed::between(0.1f, 10), tenth, u"2"_s},
         {u"TextIANFSU"_s, u"Opt. Start (1)"_s, &R::IANFSU, 1, KeyFilter::Integer, Allowed::oneOf({0, 1}), zeroOrOne,
          u"1"_s},
         {u"TextRFANF"_s, u"RP Start"_s, &R::RFANF, 2, KeyFilter::Real, Allowed::between(0.1f, 10), tenth, u"2"_s},
         {u"TextIZICK"_s, u"Zig-Zag Regime"_s, &R::IZICK, 1, KeyFilter::Integer, Allowed::oneOf({0, 1}), zeroOrOne,
          u"1"_s},
         {u"TextRFAK"_s, u"R-Fact. Zig-Zag"_s, &R::RFAK, 1.1, KeyFilter::Real, Allowed::between(0.1f, 10), tenth,
          u"1.1"_s}}};
    return frame;
}

DatasetRecord& dosaRecord() { return record; }
FormDOSA& dosaForm() { return form.get(); }
FormDOSA* dosaFormIfLoaded() { return form.loaded(); }

void describeDOSACfg(kit::ConfigLines& cfg, DatasetRecord& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.CrystalSymmetry, Dropped{u"1"_s});
    cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.line(r.ITZ, r.ABPRO, r.VITPRO, r.PEPS, r.IZICK, r.IRP, r.R, r.RFAK, r.IANFSU, r.RFANF);
    cfg.line(r.NumPoleFigures);
    const int poleFigures = cfg.bound(r.NumPoleFigures, MaxPoleFigures);
    for (int i = 1; i <= poleFigures; ++i) {
        cfg.line(r.H[i], r.K[i], r.L[i], r.NumOverlaps[i], r.ThetaMin[i], r.ThetaMax[i]);
        if (r.NumOverlaps[i] <= 1) continue;
        const int overlaps = cfg.bound(r.NumOverlaps[i], MaxOverlaps);
        for (int c = 1; c <= overlaps; ++c)
            cfg.line(r.OverlapH[i][c], r.OverlapK[i][c], r.OverlapL[i][c], r.OverlapWeight[i][c]);
    }
}

void DOSALoad() {
    kit::workbenchLoad({
        .program = kDOSA,
        .record = &record,
        .prepareForm = [] { kit::loadCrystalList(&form.get()); },
        .readCFG = DOSAReadCFG,
        .setDefaults = DOSADefault,
        .refresh = [] { DOSARefresh(record.DataFile, false); },  // keeps the overlap settings
        .update = DOSAUpdate,
        .show = [] { kit::showModal(form.get()); },
    });
}

void DOSAReadCFG() {
    if (!kit::workbenchReadCFG(kDOSA, [](kit::ConfigLines& cfg) { describeDOSACfg(cfg, record); }))
        return;
    const auto symmetry = record.CrystalSymmetry;
    const bool knownSymmetry = symmetry >= 1 && symmetry <= 11;
    if (symmetry == 0) warnReadCFG(u"Crystal Symmetry and Lattice Parameters are Missing"_s);
    if (knownSymmetry && (record.NumPoleFigures < 1 || record.NumPoleFigures > MaxPoleFigures))
        warnReadCFG(u"Warning : Number of Pole Figures is Out of Range"_s);
    if (!knownSymmetry) {
        ui().setBusyPointer(false);
        warnReadCFG(u"Crystal Symmetry is out of Range = "_s + kit::messageNumber(symmetry));
    }
}

void DOSADefault() {
    if (!kit::workbenchDefault(kDOSA, record, {u"DEMO1.XPa"_s, ReadPoleFigureFile})) return;
    kit::setParamDefaults(record, dosaIterationFrame().params);
    useEveryPoleFigure();
}

void DOSARefresh(const QString& path, bool reset) {
    shell().ErrorFlag = 0;
    kit::trapErrors(
        u"DOSARefresh"_s,
        [&] {
            record.DataFile = path;
            ReadPoleFigureFile(record);
            if (shell().ErrorFlag != 0) return;  // the caller decides what to say
            if (reset) useEveryPoleFigure();
            DOSAUpdate();
        },
        MsgIcon::Warning, kit::TrapBeep::Yes);
}

void DOSAClearRows() {
    FormDOSA& f = form.get();
    for (int j = 0; j < MaxPoleFigures; ++j) {
        f.Check1[j]->setChecked(false);
        f.Check1[j]->setText(QString());
        f.Check1[j]->setEnabled(false);
        f.setOverlapped(j, false);
        for (QLineEdit* box : {f.Textthetamin[j], f.Textthetamax[j]}) {
            box->clear();
            box->setEnabled(false);
        }
    }
}

void DOSAUpdate() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"DOSAUpdate"_s, [] {
        FormDOSA& f = form.get();
        kit::showParams(&f, record, titleAndPath() + dosaIterationFrame().params);
        kit::showParams(&f, record, kit::latticeParams());
        kit::selectCrystalSymmetry(&f, record.CrystalSymmetry);

        DOSAClearRows();
        int used = 0;
        for (int i = 1; i <= std::min<int>(record.NumPoleFigures, MaxPoleFigures); ++i) {
            const int j = i - 1;
            f.Check1[j]->setEnabled(true);
            f.Check1[j]->setText(hklCaption(i));
            if (record.NumOverlaps[i] > 0) {
                f.Check1[j]->setChecked(true);
                ++used;
            }
            f.setOverlapped(j, record.NumOverlaps[i] > 1);
            f.Textthetamin[j]->setText(kit::boxText(record.ThetaMin[i]));
            f.Textthetamax[j]->setText(kit::boxText(record.ThetaMax[i]));
            f.Textthetamin[j]->setEnabled(true);
            f.Textthetamax[j]->setEnabled(true);
        }
        f.TextSelectedPoleFigures->setText(QString::number(used));

        // International, the list reloaded at the same position, then the record's symmetry.
        if (f.OptionInternational->isChecked())
            MiscSwitchNotation(Notation::International, f.ComboCrystalSymmetry, nullptr, KeepSelection::Yes);
        else
            f.OptionInternational->setChecked(true);
        kit::selectCrystalSymmetry(&f, record.CrystalSymmetry);
    });
}

bool DOSACheck() {
    FormDOSA& f = form.get();
    bool anyChecked = false;
    for (int i = 1; i <= std::min<int>(record.NumPoleFigures, MaxPoleFigures); ++i) {
        if (!f.Check1[i - 1]->isChecked()) continue;
        anyChecked = true;
        if (record.H[i] == 0 && record.K[i] == 0 && record.L[i] == 0) {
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

void DOSASave() {
    shell().ErrorFlag = 0;
    if (!DOSACheck()) return;
    FormDOSA& f = form.get();

    // A number that does not fit its field stops the save before anything is stored.
    const QString error = kit::readParams(&f, record, kit::latticeParams() + dosaIterationFrame().params + titleAndPath());
    if (!error.isEmpty()) return reportProcedureError(u"DOSASave"_s, error);

    record.SampleSymmetry = 1;
    record.CrystalSymmetry = f.ComboCrystalSymmetry->currentIndex() + 1;

    const int poleFigures = std::min<int>(record.NumPoleFigures, MaxPoleFigures);
    for (int i = 1; i <= poleFigures; ++i) {
        const bool checked = f.Check1[i - 1]->isChecked();
        // Unchecked: not used; checked without overlaps: used; checked with overlaps: kept.
        if (record.NumOverlaps[i] < 2 || !checked) record.NumOverlaps[i] = kNotUsed;
        if (record.NumOverlaps[i] < 2 && checked) record.NumOverlaps[i] = kUsed;
        record.ThetaMin[i] = kit::boxNumber(f.Textthetamin[i - 1]);
        record.ThetaMax[i] = kit::boxNumber(f.Textthetamax[i - 1]);
    }
    for (int i = 1; i <= poleFigures; ++i)
        if (!thetaInRange(record.ThetaMin[i], u"Thetamin"_s, f.Textthetamin[i - 1])) return;
    for (int i = 1; i <= poleFigures; ++i)
        if (!thetaInRange(record.ThetaMax[i], u"Thetamax"_s, f.Textthetamax[i - 1])) return;
}

void DOSARun() {
    kit::workbenchRun(kDOSA, record,
                      {.save = DOSASave,
                       .writeFiles = kit::standardFiles(kDOSA, record, [](kit::ConfigLines& cfg) {
                           describeDOSACfg(cfg, record);
                       })});
}

}  // namespace quindol
