#include "odf/overlaps/ModuleOVERLAPS.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/listio/PlainNumber.h"
#include "forms/ApplicationTitle.h"
#include "forms/EditGrid.h"
#include "forms/GridCells.h"
#include "kit/Workbench.h"
#include "odf/dosa/FormDOSA.h"
#include "odf/dosa/ModuleDOSA.h"
#include "odf/overlaps/FormOVERLAPS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// The plane list shows a plane's set; OK stores the grid and closes when it was accepted.
kit::FormSlot<FormOVERLAPS> form([](FormOVERLAPS& dialog) {
    QObject::connect(&dialog, &FormOVERLAPS::planeChosen, &dialog, OVERLAPSReadWriteCfg);
    QObject::connect(dialog.CommandOK, &QPushButton::clicked, &dialog, [&dialog] {
        OVERLAPSStore(dialog.selectedPoleFigure());
        if (shell().ErrorFlag == 0) dialog.unload();
    });
});

enum Column { ColH = 1, ColK = 2, ColL = 3, ColWeight = 4 };

// Weights are fractions that must add to 1 within these bounds.
constexpr float kSumLow = 0.9999f;
constexpr float kSumHigh = 1.0001f;

void requirePoleFigure(int i) {
    if (i < 1 || i > MaxPoleFigures) throw std::out_of_range("Subscript out of range");
}

double cellNumber(int row, int col) { return leadingNumber(gridText(form.get().GridHKL, row, col)); }

// A weight cell in percent as the fraction a single real holds.
float cellWeight(int row, int col) {
    const std::optional<float> value = toSingle(cellNumber(row, col) / 100.0);
    if (!value) throw std::overflow_error("Overflow");
    return *value;
}

std::int16_t cellInteger(int row, int col) {
    const auto value = roundToInt16(cellNumber(row, col));
    if (!value) throw std::overflow_error("Overflow");
    return *value;
}

void plainBox(const QString& text) {
    ui().beep();
    ui().message(applicationTitle(), text, MsgIcon::Warning);
}

}  // namespace

void OVERLAPSShow() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"OVERLAPSRunError"_s, [] {
        FormOVERLAPS& dialog = form.get();
        EditGridSetup(dialog.GridHKL, {u"H"_s, u"K"_s, u"L"_s, u"Wgt%"_s});
        FormDOSA& dosa = dosaForm();
        {
            const QSignalBlocker quiet(dialog.ComboHKL);  // the first entry is chosen below
            dialog.ComboHKL->clear();
            for (int j = 0; j < MaxPoleFigures; ++j)
                if (dosa.Check1[j]->isChecked()) dialog.ComboHKL->addItem(dosa.Check1[j]->text(), j + 1);
            dialog.ComboHKL->setCurrentIndex(-1);
        }
        dialog.ComboHKL->setCurrentIndex(0);
        kit::showModal(dialog);
        // The dialog's own refusals were answered inside it; showing it succeeded, so the
        // caller brings FormDOSA back even after an OK that was refused and then cancelled.
        shell().ErrorFlag = 0;
    }, MsgIcon::Critical, kit::TrapBeep::Yes);
}

void OVERLAPSReadWriteCfg(int i) {
    kit::trapErrors(u"OVERLAPSReadWriteCfg"_s, [i] {
        requirePoleFigure(i);
        const DatasetRecord& r = dosaRecord();
        FormOVERLAPS& dialog = form.get();
        EditGridClear(dialog.GridHKL);
        if (r.NumOverlaps[i] <= 1) return;
        for (int c = 1; c <= std::min<int>(r.NumOverlaps[i], MaxOverlaps); ++c) {
            setGridText(dialog.GridHKL, c, ColH, QString::number(r.OverlapH[i][c]));
            setGridText(dialog.GridHKL, c, ColK, QString::number(r.OverlapK[i][c]));
            setGridText(dialog.GridHKL, c, ColL, QString::number(r.OverlapL[i][c]));
            setGridText(dialog.GridHKL, c, ColWeight, kit::shownNumber(100.0 * r.OverlapWeight[i][c]));
        }
    }, MsgIcon::Critical, kit::TrapBeep::Yes);
}

void OVERLAPSStore(int i) {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"OVERLAPSRunError"_s, [i] {
        requirePoleFigure(i);
        struct Entry {
            std::int16_t h, k, l;
            float weight;
        };
        QList<Entry> entries;
        float sum = 0;
        for (int row = 1; row <= MaxOverlaps; ++row) {
            const Entry entry{cellInteger(row, ColH), cellInteger(row, ColK), cellInteger(row, ColL),
                              cellWeight(row, ColWeight)};
            sum += entry.weight;
            if (entry.h != 0 || entry.k != 0 || entry.l != 0) entries << entry;
        }
        const int count = static_cast<int>(entries.size());
        // A set whose weights do not add up is refused as a whole: the record keeps the set it had,
        // so cancelling afterwards cannot leave the refused weights behind.
        if (count > 1 && (sum < kSumLow || sum > kSumHigh)) {
            plainBox(u"The HKL weights must add to 100%."_s);
            shell().ErrorFlag = -1;
            return;
        }
        DatasetRecord& r = dosaRecord();
        for (int c = 1; c <= count; ++c) {
            const Entry& entry = entries.at(c - 1);
            r.OverlapH[i][c] = entry.h;
            r.OverlapK[i][c] = entry.k;
            r.OverlapL[i][c] = entry.l;
            r.OverlapWeight[i][c] = entry.weight;
        }
        r.NumOverlaps[i] = static_cast<std::int16_t>(count);
        FormDOSA& dosa = dosaForm();
        if (count > 1) {
            dosa.setOverlapped(i - 1, true);
        } else {
            plainBox(u"You must enter two or more HKL sets for overlaps."_s);
            dosa.setOverlapped(i - 1, false);
        }
    }, MsgIcon::Critical, kit::TrapBeep::Yes);
}

}  // namespace quindol
