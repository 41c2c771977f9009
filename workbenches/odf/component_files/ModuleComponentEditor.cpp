/*
 * Drives the component editor. Load builds or reuses the form and resets the record and the table.
 * Save copies the boxes and grid rows into record_ and components_. Run calls Save, writes the
 * component file line by line and passes record_ to each callback registered with onFileCreated.
 * Failures are signalled through shell().ErrorFlag and kit::failed(), which each later step checks
 * before going on. componentEditor creates one ComponentEditor per kind on first use, and
 * createFileFrom lets a calling workbench hand over to it and get its own form back.
 */
#include "odf/component_files/ModuleComponentEditor.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/listio/PlainNumber.h"
#include "forms/ApplicationTitle.h"
#include "forms/EditGrid.h"
#include "forms/FieldChecks.h"
#include "forms/FileChoosers.h"
#include "forms/GridCells.h"
#include "forms/LatticeFields.h"
#include "forms/OptionLists.h"
#include "forms/ProcedureError.h"
#include "forms/SelectOnFocus.h"
#include "kit/Commands.h"
#include "kit/ConfigLines.h"
#include "kit/FormBoxes.h"
#include "kit/FormParts.h"
#include "kit/ModalDisplay.h"
#include "kit/StrictNumber.h"
#include "kit/Workbench.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

QComboBox* combo(const QWidget& form, const QString& name) { return form.findChild<QComboBox*>(name); }

// The boxes that must not be empty when OK is pressed.
const QStringList kRequiredBoxes = {u"TextTitle"_s, u"TextDataFile"_s, u"TextA"_s,  u"TextB"_s,
                                    u"TextC"_s,     u"TextAlpha"_s,    u"TextBeta"_s, u"TextGamma"_s,
                                    u"Textstand"_s, u"Textweighmi"_s,  u"Textfon"_s};

// Reads the leading number of a cell and rounds it to 16 bits. A value that does not fit throws,
// which ends the Save step running inside trapErrors.
std::int16_t cellInteger(const QTableWidget* grid, int row, int col) {
    const std::optional<std::int16_t> value = roundToInt16(leadingNumber(gridText(grid, row, col)));
    if (!value) throw std::runtime_error("Overflow");
    return *value;
}

// The convention letters of the Euler list's entries, in order.
const QString kEulerLetters = u"RBCK"_s;

}  // namespace

ComponentEditor::ComponentEditor(ComponentEditorKind kind) : kind_(kind), table_(componentEditorTable(kind)) {}

FormComponentEditor* ComponentEditor::loadedForm() const {
    // form_ is a QPointer, so a deleted form reads as null; an unloaded form also counts as
    // absent.
    return form_ && !form_->isUnloaded() ? form_.data() : nullptr;
}

FormComponentEditor& ComponentEditor::form() {
    // Reuses the live form; otherwise it builds a new one and connects it, so each connection
    // below is made once per form.
    if (form_ && !form_->isUnloaded()) return *form_;
    form_ = new FormComponentEditor(kind_);
    FormComponentEditor& f = *form_;
    kit::wireCommands(f, {.run = [this] { Run(); }, .helpContext = 44});
    // The lambda looks the form up again at click time and does nothing if the form has been
    // unloaded meanwhile.
    QObject::connect(f.findChild<QPushButton*>(u"CommandChangeFile"_s), &QPushButton::clicked, &f, [this] {
        if (FormComponentEditor* shown = loadedForm())
            MiscNewFile(table_.typeWord, table_.pattern, kit::findBox(*shown, u"TextDataFile"_s));
    });
    // activated gives a 0-based index while conventions are numbered from 1, so index 0 is
    // convention 1.
    QObject::connect(f.ComboEuler, &QComboBox::activated, &f, [this](int index) { setEulerConvention(index + 1); });
    kit::wireSymmetryAndLattice(&f, KeepSelection::No);
    // The range warnings leave the value and only mark the error; they do not prevent OK.
    installFieldChecks(&f, {{u"Textfon"_s, KeyFilter::Real, Allowed::between(0, 1), u"FON Value is out of Range"_s,
                             {}, OnViolation::WarnAndFail},
                            {u"Textweighmi"_s, KeyFilter::Real, Allowed::between(0, 1),
                             u"Minimum Weight is out of Range"_s, {}, OnViolation::WarnAndFail},
                            {u"Textstand"_s, KeyFilter::Real, Allowed::between(0, 90), u"FWHM is out of Range"_s, {},
                             OnViolation::WarnAndFail}});
    installSelectOnFocusEverywhere(&f);
    return f;
}

void ComponentEditor::setEulerConvention(int code) {
    // The code is stored even when no form is loaded, because Run reads it later.
    eulerConvention_ = code;
    if (!table_.fixedAngleHeaders.isEmpty()) return;  // the fibre table's headers do not change
    if (FormComponentEditor* f = loadedForm()) {
        const QStringList headers = eulerAngleHeaders(code);
        // Header col-1 goes to column col because column 0 is the row number.
        for (int col = 1; col <= table_.angleColumns; ++col) setGridText(f->GridComponent, 0, col, headers.at(col - 1));
    }
}

void ComponentEditor::Load() {
    shell().ErrorFlag = 0;
    kit::trapErrors(
        table_.code + u"Load"_s,
        [this] {
            FormComponentEditor& f = form();
            // A fresh record on each Load, so nothing from an earlier file is carried over.
            record_ = DatasetRecord{};
            MiscInitODFdata(record_);
            kit::findBox(f, u"TextTitle"_s)->clear();
            kit::findBox(f, u"TextDataFile"_s)->clear();
            kit::setBoxText(f, u"Textfon"_s, u"0"_s);
            kit::setBoxText(f, u"Textstand"_s, u"5"_s);
            kit::setBoxText(f, u"Textweighmi"_s, u"0"_s);
            f.findChild<QRadioButton*>(u"OptionInternational"_s)->setChecked(true);
            MiscLoadCrystalSymmetryOptions(0, combo(f, u"ComboCrystalSymmetry"_s));
            MiscLoadSampleSymmetryOptions(0, combo(f, u"ComboSampleSymmetry"_s));
            f.ComboEuler->clear();
            MiscLoadEulerOptions(3, f.ComboEuler);
            f.ComboEuler->setCurrentIndex(0);
            // Matches index 0 of the list set just above; setCurrentIndex does not emit activated,
            // so the value is set here directly.
            eulerConvention_ = 1;

            QTableWidget* grid = f.GridComponent;
            QStringList headers = table_.fixedAngleHeaders.isEmpty() ? eulerAngleHeaders(1) : table_.fixedAngleHeaders;
            headers << u"Wgt %"_s << u"FWHM"_s;
            EditGridSetup(grid, headers);
            setGridText(grid, 0, 0, u"#"_s);
            // Example: a grid 4325 twips wide with divisor 8 gives unit 500, so the # column is
            // 250 twips and every other column is 750.
            const double unit = std::nearbyint(double(gridWidthTwips(grid) - 325) / table_.widthDivisor);
            setGridColWidthTwips(grid, 0, static_cast<int>(std::nearbyint(unit * 0.5)));
            for (int col = 1; col < gridCols(grid); ++col)
                setGridColWidthTwips(grid, col, static_cast<int>(std::nearbyint(unit * 1.5)));
            // Editing starts at the first component's first angle, past the header row and the
            // row-number column.
            setGridCurrent(grid, 1, 1);
        },
        MsgIcon::Critical, kit::TrapBeep::Yes);
    if (kit::failed()) return;
    // form() returns the form that was just built or reused inside the trap.
    kit::showModal(form());
}

bool ComponentEditor::Complete() const {
    const FormComponentEditor* f = loadedForm();
    // A missing form counts as incomplete, which also keeps Save from dereferencing a form that is
    // not there.
    if (!f) return true;
    for (const QString& name : kRequiredBoxes)
        if (kit::boxTextOf(*f, name).isEmpty()) return true;
    return false;
}

void ComponentEditor::Save() {
    shell().ErrorFlag = 0;
    // Complete returns true when something is missing, so this branch is the failure path.
    if (Complete()) {
        ui().beep();
        ui().message(applicationTitle(), u"Error: some data are missing!"_s, MsgIcon::Warning);
        shell().ErrorFlag = -1;
        return;
    }
    kit::trapErrors(table_.code + u"Save"_s, [this] {
        const FormComponentEditor& f = *loadedForm();
        record_.*table_.title = kit::boxTextOf(f, u"TextTitle"_s);
        record_.*table_.file = kit::boxTextOf(f, u"TextDataFile"_s);
        record_.Fon = kit::strictBoxNumber(f, u"Textfon"_s);
        record_.DefaultFwhm = kit::strictBoxNumber(f, u"Textstand"_s);
        record_.MinimumWeight = kit::strictBoxNumber(f, u"Textweighmi"_s);
        // Combo indices are 0-based; the record's symmetry codes start at 1.
        record_.CrystalSymmetry = static_cast<std::int16_t>(combo(f, u"ComboCrystalSymmetry"_s)->currentIndex() + 1);
        record_.SampleSymmetry = static_cast<std::int16_t>(combo(f, u"ComboSampleSymmetry"_s)->currentIndex() + 1);
        record_.LatticeA = kit::strictBoxNumber(f, u"TextA"_s);
        record_.LatticeB = kit::strictBoxNumber(f, u"TextB"_s);
        record_.LatticeC = kit::strictBoxNumber(f, u"TextC"_s);
        record_.LatticeAlpha = kit::strictBoxNumber(f, u"TextAlpha"_s);
        record_.LatticeBeta = kit::strictBoxNumber(f, u"TextBeta"_s);
        record_.LatticeGamma = kit::strictBoxNumber(f, u"TextGamma"_s);
        record_.FileType = 1;

        // The table ends at the first row whose values are all 0.
        QList<ComponentRow> rows;
        const QTableWidget* grid = f.GridComponent;
        const int weightColumn = table_.angleColumns + 1;
        for (int i = 1; i <= kMaxComponents; ++i) {
            ComponentRow row;
            // Only the kind's angle columns are read; the remaining entries of angles stay 0.
            for (int a = 0; a < table_.angleColumns; ++a) row.angles[a] = cellInteger(grid, i, a + 1);
            // The weight cell holds a percent and is stored as a fraction, for example 25 becomes
            // 0.25. A result that does not fit in a float throws, just like an oversized integer
            // cell.
            const std::optional<float> weight = toSingle(leadingNumber(gridText(grid, i, weightColumn)) / 100.0);
            if (!weight) throw std::runtime_error("Overflow");
            row.weight = *weight;
            row.fwhm = cellInteger(grid, i, weightColumn + 1);
            // The all-zero test runs before the weight default below, so a row of zeros still ends
            // the table. Rows after it are never read, even when they are filled.
            if (row.angles == decltype(row.angles){} && row.weight == 0 && row.fwhm == 0) break;
            // A row with angles or a width but no weight gets weight 1, that is 100%.
            if (row.weight == 0) row.weight = 1;
            rows << row;
        }
        components_ = rows;
        // Both counts are cleared and only the kind's count member is then set, so the other count
        // is written as 0.
        record_.NumOrientations = 0;
        record_.NumFibres = 0;
        record_.*table_.count = static_cast<std::int32_t>(rows.size());
    });
    if (kit::failed()) return;
    // This runs after the trap, so an empty table is reported only when reading the grid
    // succeeded.
    if (components_.isEmpty()) {
        ui().beep();
        ui().message(applicationTitle(), u"Error : You must specify at least one Component to calculate"_s,
                     MsgIcon::Warning);
        shell().ErrorFlag = -1;
    }
}

void ComponentEditor::Run() {
    Save();
    if (kit::failed()) return;
    // eulerConvention_ is clamped to 1 through 4, so the lookup below always picks one of the four
    // letters of kEulerLetters.
    const int convention = std::clamp(eulerConvention_, 1, 4);
    record_.EulerLetter = kEulerLetters.mid(convention - 1, 1);
    // The lines are written in a fixed order: title, file, both symmetries, lattice, the global
    // parameters with the file type, the two counts and the Euler letter. Then comes one line per
    // component from the kind's line function, each given its 0-based index.
    const QString error = kit::writeConfigFile(record_.*table_.file, [this](kit::ConfigLines& cfg) {
        DatasetRecord& r = record_;
        QString title = (r.*table_.title).text();
        QString file = r.*table_.file;
        QString letter = r.EulerLetter.text();
        cfg.line(WholeLine{title});
        cfg.line(WholeLine{file});
        cfg.line(r.CrystalSymmetry, r.SampleSymmetry);
        cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
        cfg.line(r.Fon, r.DefaultFwhm, r.MinimumWeight, r.FileType);
        cfg.line(r.NumOrientations, r.NumFibres);
        cfg.line(WholeLine{letter});
        for (int k = 0; k < components_.size(); ++k) {
            QString line = table_.line(components_.at(k), k);
            cfg.line(WholeLine{line});
        }
    });
    // A non-empty string from writeConfigFile is the error; the form stays loaded and the
    // callbacks are not called.
    if (!error.isEmpty()) {
        ui().beep();
        reportProcedureError(table_.code + u"Run"_s, error);
        return;
    }
    // The form is unloaded before the callbacks receive record_.
    if (FormComponentEditor* f = loadedForm()) f->unload();
    for (const auto& show : shows_) show(record_);
}

void ComponentEditor::onFileCreated(std::function<void(const DatasetRecord&)> show) { shows_ << std::move(show); }

// Function-local statics: each editor is built on the first call and lives, with its callbacks,
// for the rest of the program.
ComponentEditor& componentEditor(ComponentEditorKind kind) {
    static ComponentEditor lobyn(ComponentEditorKind::LOBYN);
    static ComponentEditor merak(ComponentEditorKind::MERAK);
    return kind == ComponentEditorKind::LOBYN ? lobyn : merak;
}

void LOBYNLoad() { componentEditor(ComponentEditorKind::LOBYN).Load(); }
void MERAKLoad() { componentEditor(ComponentEditorKind::MERAK).Load(); }

void createFileFrom(kit::WorkbenchForm& caller, ComponentEditorKind kind) {
    // Load shows the editor modally, and the caller may be deleted meanwhile; in that case the
    // QPointer turns null.
    QPointer<kit::WorkbenchForm> form(&caller);
    caller.hide();
    componentEditor(kind).Load();
    // The calling form comes back even when the editor could not load, so it is not lost.
    if (!form) return;
    MiscLatticeDisable(form);
    form->showModeless();
}

}  // namespace quindol
