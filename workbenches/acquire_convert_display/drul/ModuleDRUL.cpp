/*
 * Declares the DRUL module: params binding FormDRUL's controls to record fields, the CFG layout,
 * range checks applied when a settings file is read, and hooks for form wiring, defaults, showing
 * the plot selection and checking on save. wireFields runs as prepareForm and ties the minimum,
 * contour count and rotation boxes together. save signals a failure by setting ErrorFlag to -1 and
 * always returns an empty string. drulModule keeps one static Module, and DRULLoad opens it.
 */
#include "acquire_convert_display/drul/ModuleDRUL.h"

#include "acquire_convert_display/drul/FormDRUL.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/ApplicationTitle.h"
#include "forms/FocusLeave.h"
#include "kit/NumberText.h"
#include "kit/PlotSelection.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// What a rotation beyond a single's range is taken as: outside the allowed turn.
constexpr double kOutOfRange = 1e9;

// setDefaults selects the first 16 of MaxPoleFigures, and save and update pass the same limit to
// the selection helpers.
constexpr int kMostPlots = 16;

// Leaving the rotation box rounds it to whole degrees; outside -360..360 it starts again at 0.
class RotationLeave final : public QObject {
public:
    explicit RotationLeave(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a focus loss that userLeftControl accepts is handled. Every path returns false, so
        // the event still reaches the box.
        if (watched != box_ || event->type() != QEvent::FocusOut ||
            !userLeftControl(static_cast<QFocusEvent*>(event)->reason()))
            return false;
        // An unreadable box becomes 1e9 and fails the range test. std::nearbyint rounds in the
        // current mode, which by default is to nearest even: 45.5 becomes 46, 44.5 becomes 44, and
        // -360.4 becomes -360 and is kept.
        const double degrees = std::nearbyint(kit::boxNumber(box_).value_or(kOutOfRange));
        if (degrees >= -360 && degrees <= 360) {
            box_->setText(kit::boxText(int(degrees)));
            return false;
        }
        ui().beep();
        ui().message(applicationTitle(),
                     u"Enter a value between "_s + kit::messageNumber(-360) + u" and "_s + kit::messageNumber(360),
                     MsgIcon::Warning);
        // A value such as 400 beeps, shows the warning, resets the box to 0 and returns focus to
        // it.
        box_->setText(u"0"_s);
        box_->setFocus();
        return false;
    }

private:
    QLineEdit* box_;
};

// A change of the minimum clears the number of contours; contours leave the minimum to the
// program, so the box is open only while there are none.
void wireFields(kit::WorkbenchForm& form) {
    // A dynamic property marks the form, so a second call on the same form adds no second set of
    // connections or filter.
    if (form.property("fieldsWired").toBool()) return;
    form.setProperty("fieldsWired", true);
    auto* minimum = form.control<QLineEdit>(u"TextPlotMinimum"_s);
    auto* contours = form.control<QLineEdit>(u"TextNumberofContours"_s);
    auto* rotation = form.control<QLineEdit>(u"TextAzimuthalRotation"_s);
    // Any text change of the minimum, including one made by code, sets the contour count to 0.
    QObject::connect(minimum, &QLineEdit::textChanged, contours, [contours] { contours->setText(u"0"_s); });
    QObject::connect(contours, &QLineEdit::textChanged, minimum,
                     [contours, minimum] { minimum->setEnabled(kit::boxNumber(contours).value_or(1) <= 0); });
    rotation->installEventFilter(new RotationLeave(rotation));
}

void setDefaults(R& r) {
    // The loop covers plots 1 to MaxPoleFigures: the first 16 are selected and the rest cleared.
    for (int i = 1; i <= MaxPoleFigures; ++i) r.PlotSelected[i] = i <= kMostPlots ? 1 : 0;
}

QString save(kit::WorkbenchForm& form, R& r) {
    bool passed = true;
    // The min/max test applies only when there are contours, and it replaces the selection check.
    // With 5 contours, minimum 300 and maximum 200, the warning shows and the selection is not
    // checked.
    if (r.NumContours > 0 && r.DataMinimum >= r.DataMaximum) {
        ui().beep();
        ui().message(applicationTitle(), u"Plot Minimum is greater than or equal to Plot Maximum"_s, MsgIcon::Warning);
        passed = false;
    } else {
        passed = kit::selectionAccepted(kit::readPlotSelection(&form, r), kMostPlots, u"DRULRun"_s);
    }
    // Either failure sets ErrorFlag to -1 and moves focus to the first plot box, the min/max
    // failure included.
    if (!passed) {
        shell().ErrorFlag = -1;
        kit::focusFirstPlot(&form);
    }
    return {};
}

// By default a flag may be 0 or 1, and resetsPointer is false for every check built here.
kit::Check flagCheck(std::int16_t R::* field, const QString& message, Allowed allowed = Allowed::oneOf({0, 1})) {
    return {.field = field, .allowed = allowed, .message = message, .resetsPointer = false};
}

// In the codes lists each position is an option in frame order and the number is the value stored.
// Frame6 {1, 0} stores 1 for Square and 0 for Polar, while Frame3 {1, 2} stores 1 for Equal Area.
// Maximum below 1 and minimum below 0 only warn, while the contour count must be between 0 and 14.
const kit::Declaration kDRUL{
    .program = {.code = u"DRUL"_s,
                .commandWord = u"DRUL"_s,
                .settingsFile = u"DRUL2.CFG"_s,
                .reportsResults = false,
                .configNamesInput = true},
    .makeForm = [](const kit::Declaration& d) { return new FormDRUL(d); },
    .helpButtonContext = 88,
    .data = {u"DEMO1.XPa"_s, ReadPoleFigureFile, u"X??"_s, u"*.x??"_s},
    .params = {{u"TextNumberofPlots"_s, {}, &R::NumPoleFigures},
               {u"TextPlotMaximum"_s, {}, &R::DataMaximum, {}, KeyFilter::Real, Allowed::atLeast(1),
                u"Maximum is out of Range"_s, {}, OnViolation::WarnOnly},
               {u"TextPlotMinimum"_s, {}, &R::DataMinimum, {}, KeyFilter::Real, Allowed::atLeast(0),
                u"Warning. Minimum is less than 0."_s, {}, OnViolation::WarnOnly},
               {u"TextAzimuthalRotation"_s, {}, &R::AzimuthalRotation, 0, KeyFilter::Real},
               {u"TextNumberofContours"_s, {}, &R::NumContours, {}, KeyFilter::Integer, Allowed::between(0, 14),
                u"Number of Contours is out of Range"_s, u"0"_s},
               {u"CheckSmoothing"_s, {}, &R::SmoothingFlag, 1},
               {u"CheckContours"_s, {}, &R::ContoursFlag, 1},
               {u"CheckLogScale"_s, {}, &R::LogScaleFlag, 1},
               {.control = u"Frame2"_s, .field = &R::NegativeCodeFlag, .byDefault = 0, .codes = {0, 1, 2}},
               {.control = u"ComboSectorRange"_s, .field = &R::SectorRange, .byDefault = 0, .codes = {0, 1, 2, 3, 4, 5}},
               {.control = u"Frame3"_s, .field = &R::EqualAreaFlag, .byDefault = 1, .codes = {1, 2}},
               {.control = u"Frame6"_s, .field = &R::SquarePlotFlag, .byDefault = 0, .codes = {1, 0}},
               {.control = u"Frame7"_s, .field = &R::DataTypeFlag, .byDefault = 0, .codes = {0, 1}}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            // Minimum and maximum share one CFG line, minimum first.
            cfg.line(r.DataMinimum, r.DataMaximum);
            kit::describePlotLines(cfg, r, false);
            // One flag per line, in this order: equal area, log scale, smoothing, negative code.
            // Then come the rotation, and then square, contours, contour count, sector and data
            // type. Reordering either list changes the file's layout.
            for (std::int16_t* flag : {&r.EqualAreaFlag, &r.LogScaleFlag, &r.SmoothingFlag, &r.NegativeCodeFlag})
                cfg.line(*flag);
            cfg.line(r.AzimuthalRotation);
            for (std::int16_t* flag : {&r.SquarePlotFlag, &r.ContoursFlag, &r.NumContours, &r.SectorRange, &r.DataTypeFlag})
                cfg.line(*flag);
        },
    .readChecks = {flagCheck(&R::EqualAreaFlag, u"Equal Area Projection Flag is out of Range"_s, Allowed::oneOf({1, 2})),
                   flagCheck(&R::LogScaleFlag, u"Log Scale Flag is out of Range"_s),
                   flagCheck(&R::SmoothingFlag, u"Smoothing Flag is out of Range"_s),
                   flagCheck(&R::NegativeCodeFlag, u"Negative Code Flag is out of Range"_s, Allowed::between(0, 2)),
                   {.field = &R::AzimuthalRotation, .allowed = Allowed::between(-360, 360),
                    .message = u"Azimuthal Rotation is out of Range"_s, .resetsPointer = false},
                   flagCheck(&R::SquarePlotFlag, u"Square Plot Flag is out of Range"_s),
                   flagCheck(&R::ContoursFlag, u"Contours Flag is out of Range"_s),
                   flagCheck(&R::SectorRange, u"Special Sector is out of Range"_s, Allowed::between(0, 5)),
                   flagCheck(&R::DataTypeFlag, u"Data Type Flag is out of Range"_s)},
    .quirks = {.prepareForm = wireFields,
               .defaults = setDefaults,
               .update = [](kit::WorkbenchForm& f, const R&) {
                   // The selection shown in TextSelectedPoleFigures comes from drulModule's
                   // record, with the same limit of 16.
                   kit::showPlotSelection(&f, drulModule().record(), kMostPlots, u"TextSelectedPoleFigures"_s);
               },
               .save = save},
};

}  // namespace

kit::Module& drulModule() {
    // The function-local static builds the module on the first call, and DRULLoad and every later
    // call share it.
    static kit::Module module(kDRUL);
    return module;
}

void DRULLoad() { drulModule().Load(); }

}  // namespace quindol
