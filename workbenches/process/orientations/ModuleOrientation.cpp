/*
 * Builds the ZUDE and SAVU module declarations from their row of the orientation table. The reader
 * takes the orientation file's header. After the settings file is read, the header is read again
 * so that the file's values win, and then symmetry warnings are given. On update, the file's codes
 * are shown in the form. On save, SAVU's choice is defaulted when none is selected.
 * orientationModule keeps one static module per member.
 */
#include "process/orientations/ModuleOrientation.h"

#include "core/ShellState.h"
#include "core/readers/Readers.h"
#include "kit/EulerConventionFrame.h"
#include "kit/FormParts.h"
#include "kit/OrientationSelection.h"
#include "process/orientations/FormOrientation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// Any nonzero ErrorFlag counts as failure.
bool failed() { return shell().ErrorFlag != 0; }

// After the file's header was read: a missing crystal symmetry is noted, one out of range
// warned of; ZUDE then takes a missing sample symmetry as 1 and checks it. Warnings only.
void warnOnSymmetry(R& r, const OrientationTable& t) {
    // The warnings are titled with the program's ReadCFG procedure name.
    const QString title = t.program.procedure(u"ReadCFG"_s);
    const kit::Checks crystal = {
        {.field = &R::CrystalSymmetry,
         .message = u"Crystal Symmetry and Lattice Parameters are Missing"_s,
         .fails = [](const R& r) { return r.CrystalSymmetry == 0; },
         .resetsPointer = false,
         .stops = false},
        {&R::CrystalSymmetry, Allowed::between(1, 11), t.crystalRangeMessage}};
    // A false result from the crystal checks ends here, as does a row without
    // checksSampleSymmetry.
    if (!kit::warnReadChecks(r, crystal, title) || !t.checksSampleSymmetry) return;
    // A missing code of 0 becomes 1 before the range check, so a missing sample symmetry never
    // triggers the range warning.
    if (r.SampleSymmetry == 0) r.SampleSymmetry = 1;
    kit::warnReadChecks(r, {{&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s}}, title);
}

// The file's header replaces what the settings file said of it; then the warnings.
void readHeaderAfterSettings(R& r, const OrientationTable& t) {
    ReadOrientationFileHeader(r);
    // The warnings are given only if the header was read without error.
    if (!failed()) warnOnSymmetry(r, t);
}

// The file's convention and symmetry codes, shown; the lists are not read back.
void showFileCodes(kit::WorkbenchForm& f, const R& r, const OrientationTable& t) {
    if (!t.savesConvention) kit::showParams(&f, r, {kit::eulerConventionParam()});
    if (t.selectsOrientations)  // "Number to use" starts at all orientations of the file
        f.control<QLineEdit>(u"Text"_s + t.program.code + u"ns"_s)->setText(QString::number(r.NumOrientations));
    f.control<QRadioButton>(u"OptionInternational"_s)->setChecked(true);
    kit::selectCrystalSymmetry(&f, r.CrystalSymmetry);
    // The combo box may be absent. Codes are 1-based and indices 0-based, so code 1 selects index
    // 0.
    if (auto* second = f.control<QComboBox>(u"ComboSampleSymmetry"_s)) second->setCurrentIndex(r.SampleSymmetry - 1);
}

// SAVU: no misorientation option selected saves option 1.
QString saveChoice(kit::WorkbenchForm& f, R& r, const OrientationTable& t) {
    // Only rows with choice codes take part. The function always returns an empty string.
    if (t.choiceCodes.isEmpty()) return {};
    for (QRadioButton* option : f.control<QWidget>(u"Frame5"_s)->findChildren<QRadioButton*>())
        if (option->isChecked()) return {};
    // When no option in Frame5 is checked, FileType is set to 1.
    r.FileType = 1;
    return {};
}

kit::Params paramsOf(const OrientationTable& t) {
    // The Frame5 parameter gets the row's choice codes. The lattice parameters are appended, and
    // the convention parameter only when the row saves it.
    kit::Params params = kit::orientationFileParams(orientationFrameNames(t.fileFrameCaption));
    for (kit::Param& param : params)
        if (param.control == u"Frame5"_s) param.codes = t.choiceCodes;
    params << kit::latticeParams();
    if (t.savesConvention) params << kit::eulerConventionParam();
    return params;
}

kit::Declaration declarationOf(OrientationMember member) {
    const OrientationTable& t = orientationTable(member);
    QList<kit::ParamFrame> frames;
    if (t.selectsOrientations)
        frames << kit::ParamFrame{u"Frame3"_s, u"Options"_s,
                                  kit::orientationSelectionParams({t.program.code, t.selectionCaptions})};
    return {
        .program = t.program,
        .makeForm = [&t](const kit::Declaration& d) { return new FormOrientation(t, d); },
        .helpButtonContext = t.helpButtonContext,
        .data = {.demoFile = t.demoFile,
                 .reader = ReadOrientationFileHeader,
                 .typeWord = t.typeWord,
                 .pattern = t.pattern,
                 .refreshBeep = t.refreshBeep,
                 .chooser = t.chooser},
        .frames = frames,
        .params = paramsOf(t),
        .configLines = t.configLines,
        .saveChecks = t.saveChecks,
        .savePolicy = kit::SavePolicy::TitledBox,
        .quirks = {.prepareForm = [](kit::WorkbenchForm& f) { kit::fillEulerConventions(&f); },
                   .defaults =
                       [&t](R& r) {
                           // The convention default is set only for rows that save the convention.
                           if (t.savesConvention) r.EulerConvention = 1;
                       },
                   .update = [&t](kit::WorkbenchForm& f, const R& r) { showFileCodes(f, r, t); },
                   .save = [&t](kit::WorkbenchForm& f, R& r) { return saveChoice(f, r, t); },
                   .readCFG = [&t](R& r) { readHeaderAfterSettings(r, t); }},
        .keepsRecord = t.keepsRecord,
        .refreshVerb = t.refreshVerb,
    };
}

}  // namespace

// Both modules are built on the first call, whichever member was asked for.
kit::Module& orientationModule(OrientationMember member) {
    static kit::Module zude(declarationOf(OrientationMember::ZUDE));
    static kit::Module savu(declarationOf(OrientationMember::SAVU));
    return member == OrientationMember::ZUDE ? zude : savu;
}

kit::Module& zudeModule() { return orientationModule(OrientationMember::ZUDE); }
kit::Module& savuModule() { return orientationModule(OrientationMember::SAVU); }

void ZUDELoad() { orientationModule(OrientationMember::ZUDE).Load(); }
void SAVULoad() { orientationModule(OrientationMember::SAVU).Load(); }

}  // namespace quindol
