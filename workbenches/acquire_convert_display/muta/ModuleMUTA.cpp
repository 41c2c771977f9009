#include "acquire_convert_display/muta/ModuleMUTA.h"

#include "acquire_convert_display/muta/FocusActions.h"
#include "acquire_convert_display/muta/FormMUTA.h"
#include "acquire_convert_display/muta/SectionRanges.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "forms/ApplicationTitle.h"
#include "forms/FieldValue.h"
#include "forms/KeyFilters.h"
#include "forms/OptionLists.h"
#include "kit/EulerSectionLists.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// Whether a run continues from the result of the previous one (line 7 of MUTA.CFG): 0 until the
// first successful run after the form was opened. The record's section flag holds it.
constexpr std::int16_t R::* ConvertedFlag = &R::SectionFlag;

// The rotation boxes and the code each one writes; the later box wins when both are set.
struct Rotation {
    const char16_t* box;
    std::int16_t code;
};
constexpr Rotation kRotations[] = {{u"TextAngle1", 1}, {u"TextAngle2", 2}};

constexpr float kDefaultSections[9] = {0, 360, 5, 0, 90, 5, 0, 45, 2.5f};

// The graphics ranges in box order: each one's upper bound (the lower one is 0) and message.
struct RangeLimit {
    float upper;
    const char16_t* message;
};
constexpr RangeLimit kRangeLimits[9] = {
    {360, u"Sections Minimum is out of Range = "},    {360, u"Sections Maximum is out of Range = "},
    {90, u"Sections Interval is out of Range = "},    {90, u"Polar Angle Minimum is out of Range = "},
    {90, u"Polar Angle Maximum is out of Range = "},  {90, u"Polar Angle Interval is out of Range = "},
    {360, u"Azimuth Minimum is out of Range = "},     {360, u"Azimuth Maximum is out of Range = "},
    {90, u"Azimuth Interval is out of Range = "},
};

kit::Checks rangeChecks() {
    kit::Checks checks;
    for (int n = 0; n < 9; ++n)
        checks << kit::Check{.allowed = Allowed::between(0, kRangeLimits[n].upper),
                             .message = QString::fromUtf16(kRangeLimits[n].message),
                             .control = kit::arrayName(u"TextSections"_s, n),
                             .value = [n](const R& r) { return double(r.Sections[n + 1]); }};
    return checks;
}

QLineEdit* box(const QWidget& form, const QString& name) { return form.findChild<QLineEdit*>(name); }
QComboBox* list(const QWidget& form, const QString& name) { return form.findChild<QComboBox*>(name); }

// Derives the nine graphics ranges from the symmetries, the Euler list's position `euler` and
// the section type's `type`, and shows them. The sample codes beyond the tables (12, 14) derive
// nothing: the box says so and the ranges stay as they are.
void MUTAUpdateSections(const QWidget& form, R& r, int euler, int type) {
    const int sample = kit::sectionSymmetryCodes().value(list(form, u"ComboSample"_s)->currentIndex(), 0);
    r.SectionSampleSymmetry = sample;
    r.EulerConvention = std::int16_t(euler + 1);
    const auto ranges = deriveSectionRanges({euler + 1, type + 1, r.CrystalSymmetry, sample});
    if (!ranges) {
        ui().message(u"MUTAUpdateSections"_s, u"Subscript out of range"_s, MsgIcon::Critical);
        return;
    }
    const QStringList boxes = FormMUTA::sectionBoxes();
    for (int n = 0; n < 9; ++n) {
        r.Sections[n + 1] = (*ranges)[n];
        box(form, boxes.at(n))->setText(kit::boxText((*ranges)[n]));
    }
}

// A new Euler convention offers its own section types, the first one chosen.
void chooseEuler(const QWidget& form, R& r) {
    MiscLoadSectionTypes(list(form, u"ComboSectionType"_s), list(form, u"ComboEuler"_s));
    MUTAUpdateSections(form, r, list(form, u"ComboEuler"_s)->currentIndex(), 0);
}

void chooseSectionType(const QWidget& form, R& r) {
    MUTAUpdateSections(form, r, list(form, u"ComboEuler"_s)->currentIndex(),
                       list(form, u"ComboSectionType"_s)->currentIndex());
}

// One step at a time: the control that takes the step sets the others to "nothing" and locks
// them, the file with them, until Clear or the end of a run.
void lock(const QWidget& form, const QStringList& angleBoxes, bool sampleList) {
    for (const QString& name : angleBoxes) {
        box(form, name)->setText(u"0"_s);
        box(form, name)->setEnabled(false);
    }
    if (sampleList) {
        list(form, u"ComboSample"_s)->setCurrentIndex(0);
        list(form, u"ComboSample"_s)->setEnabled(false);
    }
    form.findChild<QPushButton*>(u"CommandChangeFile"_s)->setEnabled(false);
}

void unlockSteps(const QWidget& form) {
    for (const Rotation& rotation : kRotations) box(form, QString::fromUtf16(rotation.box))->setEnabled(true);
    list(form, u"ComboSample"_s)->setEnabled(true);
}

void clearSteps(const QWidget& form) {
    list(form, u"ComboSample"_s)->setCurrentIndex(0);
    for (const Rotation& rotation : kRotations) box(form, QString::fromUtf16(rotation.box))->setText(u"0"_s);
    unlockSteps(form);
    form.findChild<QPushButton*>(u"CommandChangeFile"_s)->setEnabled(true);
}

void wireSteps(const QWidget& form) {
    const QStringList angles = {QString::fromUtf16(kRotations[0].box), QString::fromUtf16(kRotations[1].box)};
    for (const QString& name : angles) {
        installKeyFilter(box(form, name), KeyFilter::Real);
        const QString other = angles.at(1 - angles.indexOf(name));
        onFocusIn(box(form, name), [&form, other] { lock(form, {other}, true); });
    }
    onFocusIn(list(form, u"ComboSample"_s), [&form, angles] { lock(form, angles, false); });
    QObject::connect(form.findChild<QPushButton*>(u"CommandClear"_s), &QPushButton::clicked, &form,
                     [&form] { clearSteps(form); });
}

// Leaving any graphics range checks all nine; the first one outside 0 to 360 is named.
void checkSectionAngles(const QWidget& form) {
    for (const QString& name : FormMUTA::sectionBoxes()) {
        if (fieldAllows(Allowed::between(0, 360), box(form, name)->text())) continue;
        ui().message(applicationTitle(), u"Section Angle is out of Range"_s, MsgIcon::Warning);
        return;
    }
}

void wire(kit::Module& module, kit::WorkbenchForm& form) {
    R& r = module.record();
    wireSteps(form);
    for (const QString& name : FormMUTA::sectionBoxes()) onLeave(box(form, name), [&form] { checkSectionAngles(form); });
    QObject::connect(list(form, u"ComboEuler"_s), &QComboBox::activated, &form, [&form, &r] { chooseEuler(form, r); });
    QObject::connect(list(form, u"ComboSectionType"_s), &QComboBox::activated, &form,
                     [&form, &r] { chooseSectionType(form, r); });
    // After the kit's own Run handler, whatever its outcome.
    QObject::connect(form.findChild<QPushButton*>(u"CommandRun"_s), &QPushButton::clicked, &form, [&form, &r] {
        unlockSteps(form);
        if (shell().ErrorFlag == 0 && (r.FixedAngleCode != 0 || r.SectionSampleSymmetry != 1))
            form.findChild<QLabel*>(u"LabelMUTAItemp"_s)
                ->setText(u"Proceed with Rotation/Sample symmetry. No need to reload file"_s);
    });
}

void prepareForm(kit::WorkbenchForm& form) {
    mutaModule().record().*ConvertedFlag = 0;
    for (const QString& name : FormMUTA::freeBoxes()) box(form, name)->setText(u"0"_s);
    MiscLoadSectionSymmetryOptions(list(form, u"ComboSample"_s));
    QComboBox* euler = list(form, u"ComboEuler"_s);
    euler->clear();
    MiscLoadEulerOptions(0, euler);
    euler->setCurrentIndex(0);
}

void setDefaults(R& r) {
    r.FixedAngleCode = 0;
    r.FixedAngle = 0;
    r.SectionMode = 0;
    for (int n = 0; n < 9; ++n) {
        r.Sections[n + 1] = kDefaultSections[n];
        r.FreeSections[n + 1] = 0;
    }
}

// The codes beyond the tables are shown as orthorhombic.
void beforeUpdate(R& r) {
    if (r.SectionSampleSymmetry > 11) r.SectionSampleSymmetry = 3;
}

// The angles start at nothing; the section type at the first of the convention, with its ranges.
void update(kit::WorkbenchForm& form, const R&) {
    for (const Rotation& rotation : kRotations) box(form, QString::fromUtf16(rotation.box))->setText(u"0"_s);
    chooseEuler(form, mutaModule().record());
}

QString save(kit::WorkbenchForm& form, R& r) {
    r.FixedAngleCode = 0;
    r.FixedAngle = 0;
    for (const Rotation& rotation : kRotations) {
        const std::optional<float> angle = kit::boxNumber(box(form, QString::fromUtf16(rotation.box)));
        if (!angle) return u"Overflow"_s;
        if (*angle == 0) continue;
        r.FixedAngleCode = rotation.code;
        r.FixedAngle = *angle;
    }
    const QStringList sections = FormMUTA::sectionBoxes();
    const QStringList free = FormMUTA::freeBoxes();
    for (int n = 0; n < 9; ++n) {
        const std::optional<float> section = kit::boxNumber(box(form, sections.at(n)));
        const std::optional<float> freeSection = kit::boxNumber(box(form, free.at(n)));
        if (!section || !freeSection) return u"Overflow"_s;
        r.Sections[n + 1] = *section;
        r.FreeSections[n + 1] = *freeSection;
    }
    // The free grid is written when any of its maxima is set.
    r.SectionMode = r.FreeSections[4] == 0 && r.FreeSections[5] == 0 && r.FreeSections[6] == 0 ? 0 : 1;
    return {};
}

// MUTA.CFG. Read back, only the title, the file, the symmetries and lines 9 to 14 are kept: the
// header comes from the file again, the form starts without a rotation and with a free grid of
// zeros.
void describeCfg(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.CrystalSymmetry, r.SampleSymmetry, r.SectionSampleSymmetry);
    cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.writtenOnly(r.OdMax, r.OdSpare1, r.OdIndex, r.OdSpare2);
    std::int16_t converted = r.*ConvertedFlag;  // read, not kept
    cfg.line(converted);
    cfg.writtenOnly(r.FixedAngleCode, r.FixedAngle);
    cfg.line(r.EulerConvention);
    cfg.line(r.SectionType);
    cfg.line(r.SectionMode);
    for (int row = 0; row < 3; ++row) cfg.line(r.Sections[3 * row + 1], r.Sections[3 * row + 2], r.Sections[3 * row + 3]);
    OneBased<float, 9> free = r.FreeSections;  // read, not used
    for (int row = 1; row <= 3; ++row) cfg.line(free[row], free[row + 3], free[row + 6]);
}

const kit::Declaration kMUTA{
    .program = {.code = u"MUTA"_s,
                .commandWord = u"MUTA2"_s,
                .outputs = {{.extension = u"YSE"_s, .description = u"YSE has binary ODF"_s, .reportedWhenLeft = true},
                            {u"XSE"_s, u"XSE has ASCII ODF"_s},
                            {.extension = u"ABC"_s,
                             .description = u"MUTA.ABC has arbitrary grid sections"_s,
                             .withBaseName = false,
                             .reportedWhen = &R::SectionMode},
                            kit::listingOutput(u"MUTA"_s)},
                .copyOrder = {u"YSE"_s, u"XSE"_s, u"ABC"_s},
                .toCurrentDirectory = {u"LST"_s}},
    .makeForm = [](const kit::Declaration& d) { return new FormMUTA(d); },
    .helpButtonContext = 79,
    .data = kit::binaryOdf(),
    .frames = {{u"Frame1"_s, u"Impose Sample Symmetry"_s,
                {{.control = u"ComboSample"_s, .field = &R::SectionSampleSymmetry, .byDefault = 1, .codes = kit::sectionSymmetryCodes()}}},
               {u"Frame5_1"_s, u"Plot Output Specifications (ASCII output)"_s,
                {{u"ComboEuler"_s, u"Euler Convention"_s, &R::EulerConvention, 2},
                 {u"ComboSectionType"_s, u"Reference Frame"_s, &R::SectionType, 1}}}},
    .params = {{u"TextInfo2"_s, {}, &R::CrystalSymmetry}},  // Save takes the code from its box
    .configLines = describeCfg,
    .readChecks = kit::Checks{{&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                              {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s},
                              {&R::EulerConvention, Allowed::between(0, 4), u"Euler Convention is out of Range"_s},
                              {&R::SectionType, Allowed::between(0, 1), u"SectionType is out of Range = "_s}} +
                  rangeChecks(),
    .saveChecks = kit::Checks{{&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range"_s,
                               u"TextInfo2"_s},
                              {&R::EulerConvention, Allowed::between(0, 7), u"Euler Convention is out of Range"_s,
                               u"ComboEuler"_s},
                              {&R::SectionType, Allowed::between(0, 2), u"Section Type is out of Range = "_s,
                               u"ComboSectionType"_s}} +
                  rangeChecks(),
    .quirks = {.prepareForm = prepareForm,
               .defaults = setDefaults,
               .update = update,
               .save = save,
               .beforeUpdate = beforeUpdate,
               .wire = wire,
               .succeeded = [](R& r) { r.*ConvertedFlag = 1; }},
};

}  // namespace

kit::Module& mutaModule() {
    static kit::Module module(kMUTA);
    return module;
}

void MUTALoad() { mutaModule().Load(); }

}  // namespace quindol
