#include "harmonic/nuri_voke/ModuleCoefficientFigures.h"

#include "core/run/RunProtocol.h"
#include "harmonic/nuri_voke/FormCoefficientFigures.h"
#include "kit/CoefficientFileFrame.h"
#include "kit/ReflectionGrid.h"

#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

QTableWidget* grid(kit::WorkbenchForm& form) { return static_cast<FormCoefficientFigures&>(form).GridHKL; }

// VESK.CFG (line 3 "NURI.INP") and the member's settings file (line 3 the data file) alike:
// the coefficient file's header, then the degree with the row count at the member's place,
// then the rows.
void describeFigures(kit::ConfigLines& cfg, R& r, const CoefficientFigureTable& table,
                     const kit::CoefficientLine3& line3) {
    const Text75 title = r.Title;
    kit::describeCoefficientHeader(cfg, r, line3);
    if (cfg.isReading() && !table.readsTitle) r.Title = title;
    std::int16_t written = cfg.isReading() ? 0 : kit::countReflections(r);
    std::int16_t& rows = cfg.isReading() ? r.NumPoleFigures : written;
    std::int16_t otherTask = 0;  // the other task's count: 0 written, read and dropped
    if (table.countsInverseFigures) {
        cfg.line(r.Lmax, otherTask, rows);
    } else {
        cfg.line(r.Lmax, rows, otherTask);
    }
    kit::describeReflectionRows(cfg, r);
}

// Save after the title, file and degree: a degree out of range only warns, and the run goes on
// with the table as the record holds it; otherwise the table is read and must have a row.
QString saveTable(kit::WorkbenchForm& form, R& r, const QString& code) {
    kit::Check degree = kit::degreeWithinFileCheck();
    degree.resetsPointer = false;  // the busy pointer of the run stays until the run ends
    if (!kit::warnReadChecks(r, {degree}, code + u"RunCFG"_s)) return {};
    if (QString error = kit::readReflections(grid(form), r); !error.isEmpty()) return error;
    kit::passesSaveChecks(&form, r,
                          {{&R::NumPoleFigures, Allowed::atLeast(1),
                            code + u"SaveError : You must specify at least one HKL"_s, u"TextHKL"_s}});
    return {};
}

// Rows 1 to 3: the three axes, whole, each in a figure of its own.
void defaultAxes(R& r) {
    for (int i = 1; i <= 3; ++i) {
        r.H[i] = i == 1;
        r.K[i] = i == 2;
        r.L[i] = i == 3;
        r.Reduced[i] = 0;
        r.Overlap[i] = 1;
        r.Weight[i] = 100;
    }
}

kit::Declaration declarationOf(FigureKind kind) {
    const CoefficientFigureTable& table = coefficientFigureTable(kind);
    const QString code = table.program.code;
    const kit::CoefficientLine3 settingsLine3 =
        table.readsDataFile ? kit::CoefficientLine3{} : kit::CoefficientLine3{.readAs = u"DEMO1.HCa"_s};
    return {
        .program = table.program,
        .makeForm = [kind](const kit::Declaration&) { return new FormCoefficientFigures(kind); },
        .helpButtonContext = table.helpButtonContext,
        .data = kit::coefficientFile(),
        .params = {{u"TextLmax"_s, {}, &R::Lmax, {}, KeyFilter::Integer}},
        .configLines = [&table, settingsLine3](kit::ConfigLines& cfg,
                                               R& r) { describeFigures(cfg, r, table, settingsLine3); },
        .readChecks = {{.field = &R::NumPoleFigures,
                        .allowed = Allowed::between(1, MaxPoleFigures),
                        .message = u"Warning : Number of Pole Figures is Out of Range"_s,
                        .resetsPointer = false}},
        .quirks = {.prepareForm =
                       [kind](kit::WorkbenchForm& f) {
                           kit::setUpReflectionGrid(grid(f), FormCoefficientFigures::gridShape(kind));
                       },
                   .defaults = defaultAxes,
                   .update =
                       [](kit::WorkbenchForm& f, const R& r) {
                           kit::showCoefficientFileFrame(&f, r);
                           kit::showReflections(grid(f), r);
                       },
                   .save = [code](kit::WorkbenchForm& f, R& r) { return saveTable(f, r, code); }},
        .programConfigLines =
            [&table](kit::ConfigLines& cfg, R& r) {
                describeFigures(cfg, r, table, {.inputCopy = u"NURI.INP"_s});
            },
        .beforeRun = MiscHarmonicNotice,
    };
}

}  // namespace

kit::Module& coefficientFiguresModule(FigureKind kind) {
    static kit::Module nuri(declarationOf(FigureKind::NURI));
    static kit::Module voke(declarationOf(FigureKind::VOKE));
    return kind == FigureKind::NURI ? nuri : voke;
}

void NURILoad() { coefficientFiguresModule(FigureKind::NURI).Load(); }
void VOKELoad() { coefficientFiguresModule(FigureKind::VOKE).Load(); }

}  // namespace quindol
