/*
 * Holds the descriptions of the ZUDE and SAVU workbenches as two rows in a function-local static
 * array, built once on first use and handed out by reference. orientationTable picks a row by the
 * OrientationMember value, so the array's order must follow the enum: ZUDE first, SAVU second.
 * Each row gives a program's outputs, form captions, file chooser, record handling, settings-file
 * layout and save checks. The shared form and module read the row for everything the two
 * workbenches do differently.
 */
#include "process/orientations/OrientationTable.h"

#include "core/run/RunProtocol.h"
#include "forms/FileChoosers.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// ZUDE.CFG: every line is read back; lines 4 to 7 are then replaced from the file's header.
void describeZUDE(kit::ConfigLines& cfg, R& r) {
    // Reading and writing run through the same calls, so the order of these lines is the order of
    // lines in ZUDE.CFG in both directions.
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.CrystalSymmetry, r.SampleSymmetry);
    cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.line(r.EulerConvention);
    cfg.line(r.FileType);
    // The use count comes before the skip count here, although the form's captions list skip
    // first.
    cfg.line(r.NumUsed, r.NumSkip, r.NumPhases);
    cfg.line(r.WeightMin1, r.WeightMin2, r.WeightMin3);
}

// SAVU.CFG: title, file and the misorientation option are read back, the rest comes from the
// file's header.
void describeSAVU(kit::ConfigLines& cfg, R& r) {
    // Only the title, the file and FileType are read back; the lines marked writtenOnly still hold
    // their places in the file.
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.writtenOnly(r.CrystalSymmetry, Dropped{u"1"_s});
    cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.writtenOnly(r.EulerConvention);
    // FileType holds the chosen misorientation option, one of the choiceCodes 0, 1 or 2.
    cfg.line(r.FileType);
}

// This one message is shared by the skip check and the use check, so a bad use count also reports
// a skip error.
const QString kSkipsOutOfRange = u"Number of skips is out of Range"_s;

}  // namespace

// Returns a row that lives for the whole program, so callers may keep the reference.
const OrientationTable& orientationTable(OrientationMember member) {
    static const OrientationTable tables[] = {
        {.member = OrientationMember::ZUDE,
         .program = {.code = u"ZUDE"_s,
                     .commandWord = u"ZUDE2"_s,
                     .outputs = {{u"YCP"_s, u"YCP has binary ODF"_s},
                                 {.extension = u"STD"_s,
                                  .description = u"ZUDE.STD has standard ODF"_s,
                                  .withBaseName = false},
                                 kit::listingOutput(u"ZUDE"_s)},
                     .copyOrder = {u"YCP"_s},
                     .toCurrentDirectory = {u"LST"_s, u"STD"_s}},
         .formCaption = u"ZUDE: Fast ODF or MDF Computation from Individual Orientations"_s,
         .helpButtonContext = 53,
         .fileFrameCaption = u"Component File "_s,
         .selectsOrientations = true,
         .selectionCaptions = {u"Number to skip"_s, u"Number to use"_s, u"Phase number (EBSP)"_s,
                               u"Min. Weight 1 (e.g. size) <"_s, u"Min. Weight 2 (e.g. 1/MAD) <"_s,
                               u"Min. Weight 3 (e.g. quality)"_s},
         // The input formats 1 to 5 (kit/OrientationFileFrame.h)
         .demoFile = u"DEMO2.CPa"_s,
         .chooser = MiscChangeCPT,
         .refreshBeep = kit::TrapBeep::No,
         .refreshVerb = u"refresh"_s,
         .keepsRecord = false,
         .savesConvention = false,
         .configLines = describeZUDE,
         .crystalRangeMessage = u"Crystal Symmetry is out of Range = "_s,
         .checksSampleSymmetry = true,
         // The sum of skip and use is not checked: the program stops at the end of the file.
         .saveChecks = {{&R::SampleSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range"_s},
                        {&R::NumPhases, Allowed::between(1, 3), u"Phase number is out of Range"_s},
                        {&R::NumOrientations, Allowed::greaterThan(0), u"Number of Orientations is out of Range"_s},
                        {.field = &R::NumSkip,
                         .message = kSkipsOutOfRange,
                         .fails = [](const R& r) { return r.NumSkip < 0 || r.NumSkip > r.NumOrientations; }},
                        {.field = &R::NumUsed,
                         .message = kSkipsOutOfRange,
                         .fails = [](const R& r) { return r.NumUsed < 0 || r.NumUsed > r.NumOrientations; }}}},
        {.member = OrientationMember::SAVU,
         // The program writes its result, <base>CPX, next to the data file itself.
         .program = {.code = u"SAVU"_s,
                     .commandWord = u"SAVU2"_s,
                     .ownReport =
                         [](const R& r) {
                             // The report names the result file from the data file's base name
                             // followed by CPX.
                             return u" - Output file "_s + MiscBaseName(r.DataFile) + u"CPX has misorientations\n -  "_s;
                         },
                     .failureMessage =
                         [](const QString& dataFile) {
                             // The data file is passed in as a string, so the message shows it
                             // exactly as given.
                             return u"Calculations on "_s + dataFile + u" were not successful!"_s;
                         }},
         .formCaption = u"SAVU: Misorientation between two orientations (al,be,ga; om,th,fi)"_s,
         .helpButtonContext = 98,
         .fileFrameCaption = u"File with 2 components"_s,
         .selectsOrientations = false,
         .choiceFrameCaption = u"Misorientation Option"_s,
         .choiceCaptions = {u"All correlations"_s, u"Only misorientation angle"_s,
                            u"Only one correlation (e.g. for ZUDE or SAVU)"_s},
         .choiceCodes = {0, 1, 2},
         .demoFile = u"DEMO8.CMa"_s,
         .typeWord = u"CP*"_s,
         .pattern = u"*.cp*"_s,
         .refreshBeep = kit::TrapBeep::Yes,
         .refreshVerb = u"Refresh"_s,
         .keepsRecord = true,
         .savesConvention = true,
         .configLines = describeSAVU,
         .crystalRangeMessage = u"Crystal Symmetry is out of Range"_s,
         .checksSampleSymmetry = false,
         .saveChecks = {}},
    };
    // The enum value is the array index: ZUDE is 0 and SAVU is 1, so a new member needs a row at
    // the matching position.
    return tables[static_cast<std::size_t>(member)];
}

}  // namespace quindol
