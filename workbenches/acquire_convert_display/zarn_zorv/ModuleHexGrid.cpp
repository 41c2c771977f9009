#include "acquire_convert_display/zarn_zorv/ModuleHexGrid.h"

#include "acquire_convert_display/zarn_zorv/FormHexGrid.h"
#include "kit/FileButton.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

const HexGridMember kMembers[] = {
    {HexGridTool::ZARN, u"FormZARN"_s, u"ZARN: Creates Angle File for Equal Area Hexagonal Grid Coverage"_s, 21,
     u"Output File Selection, Enter Title"_s, u"File [.HEX]"_s, u"Options"_s},
    {HexGridTool::ZORV, u"FormZORV"_s, u"ZORV: Creates Rotated Pole Figures for Hexagonal Grid"_s, 27,
     u"Rotated 5x5 Grid Output File Selection, Enter Title:"_s, u"File [.ROT]"_s,
     u"Four consecutive rotations (deg.)"_s},
};

void describeZARN(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.MaxAlpha);
    cfg.line(r.Resolution);
    const float rings = (r.MaxAlpha - 5) / r.Resolution;  // the program's loop bounds
    cfg.writtenOnly(rings);
    cfg.writtenOnly(r.Resolution);
    cfg.writtenOnly(r.Resolution);
}

void describeZORV(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.HexAlpha);
    cfg.line(r.HexBeta);
    cfg.line(r.HexGamma);
    cfg.line(r.HexDelta);
}

// The Create File button: a new file's chooser, then the module's refresh with the name.
void wireCreateFile(const QString& typeWord, const QString& pattern, kit::WorkbenchForm& form, kit::Module& module) {
    kit::wireFileButton(form, {u"CommandChangeFile"_s, u"TextDataFile"_s, typeWord, pattern, kit::Chooser::New},
                        [&module](const QString& path) { module.refresh(path); });
}

kit::Check angleCheck(float R::* field, const QString& message) {
    return {field, Allowed::between(-360, 360), message};
}

kit::Declaration declarationOf(HexGridTool tool) {
    const HexGridMember& member = hexGridMember(tool);
    const auto makeForm = [shown = &member](const kit::Declaration& d) { return new FormHexGrid(*shown, d); };
    if (tool == HexGridTool::ZARN)
        return {
            .program = {.code = u"ZARN"_s,
                        .commandWord = u"ZARN2"_s,
                        .outputs = {{.extension = u"HEX"_s, .description = u"HEX has angle file"_s,
                                     .resultFile = u"ZARN.OUT"_s},
                                    kit::listingOutput(u"ZARN"_s)},
                        .toCurrentDirectory = {u"LST"_s},
                        .successNamesFile = false},
            .makeForm = makeForm,
            .helpButtonContext = 20,
            .data = {.demoFile = u"ZARN.HEX"_s, .rereadByReadCFG = false},
            .frames = {{u"Frame1"_s, member.optionsFrame,
                        {{u"TextResolution"_s, u"Resolution in degrees  (fraction of 360)"_s, &R::Resolution, 10,
                          KeyFilter::Real},
                         {u"TextMaxAlpha"_s, u"Maximum alpha (deg.)"_s, &R::MaxAlpha, 85, KeyFilter::Real}}}},
            .configLines = describeZARN,
            .readChecks = {{&R::Resolution, Allowed::between(0, 30), u"Resolution is out of Range"_s}},
            .saveChecks = {{&R::Resolution, Allowed::between(0.1f, 90), u"Resolution parameter is out of range"_s},
                           {&R::MaxAlpha, Allowed::between(0.1f, 90), u"Maximum Alpha is out of range"_s}},
            .quirks = {.runFiles = [](kit::Module& m) {
                           return kit::writeWorkFile(u"ZARN.CFG"_s, [&r = m.record()](kit::ConfigLines& cfg) { describeZARN(cfg, r); });
                       },
                       .wire = [](kit::Module& m, kit::WorkbenchForm& f) { wireCreateFile(u"HEX"_s, u"*.hex"_s, f, m); }},
        };
    return {
        .program = {.code = u"ZORV"_s,
                    .commandWord = u"ZORV2"_s,
                    .outputs = {{u"ROT"_s, u"ROT has grid angles"_s}},
                    .successNamesFile = false},
        .makeForm = makeForm,
        .helpButtonContext = 94,
        .data = {.demoFile = u"DEFAULT.ROT"_s, .rereadByReadCFG = false},
        .frames = {{u"Frame1"_s, member.optionsFrame,
                    {{u"TextZORVAlpha"_s, u"Z 1:  \u03b1"_s, &R::HexAlpha, 0, KeyFilter::Real},
                     {u"TextZORVBeta"_s, u"X:  \u03b2"_s, &R::HexBeta, 0, KeyFilter::Real},
                     {u"TextZORVGamma"_s, u"Y:  \u03b3"_s, &R::HexGamma, 0},
                     {u"TextZORVDelta"_s, u"Z 2:  \u03b4"_s, &R::HexDelta, 0, KeyFilter::Real}}}},
        .configLines = describeZORV,
        .readChecks = {angleCheck(&R::HexAlpha, u"Warning : Alpha is Out of Range"_s),
                       angleCheck(&R::HexBeta, u"Warning : Beta is Out of Range"_s),
                       angleCheck(&R::HexGamma, u"Warning : Gamma is Out of Range"_s),
                       angleCheck(&R::HexDelta, u"Warning : Delta is Out of Range"_s)},
        .saveChecks = {angleCheck(&R::HexAlpha, u"Alpha is out of range"_s),
                       angleCheck(&R::HexBeta, u"Beta is out of range"_s),
                       angleCheck(&R::HexGamma, u"Gamma is out of range"_s),
                       angleCheck(&R::HexDelta, u"Delta is out of range"_s)},
        .quirks = {.runFiles = [](kit::Module& m) {
                       return kit::writeWorkFile(u"ZORV.CFG"_s, [&r = m.record()](kit::ConfigLines& cfg) { describeZORV(cfg, r); });
                   },
                   .wire = [](kit::Module& m, kit::WorkbenchForm& f) { wireCreateFile(u"RO?"_s, u"*.ro?"_s, f, m); }},
    };
}

}  // namespace

const HexGridMember& hexGridMember(HexGridTool tool) { return kMembers[tool == HexGridTool::ZARN ? 0 : 1]; }

kit::Module& hexGridModule(HexGridTool tool) {
    static kit::Module zarn(declarationOf(HexGridTool::ZARN));
    static kit::Module zorv(declarationOf(HexGridTool::ZORV));
    return tool == HexGridTool::ZARN ? zarn : zorv;
}

void ZARNLoad() { hexGridModule(HexGridTool::ZARN).Load(); }
void ZORVLoad() { hexGridModule(HexGridTool::ZORV).Load(); }

}  // namespace quindol
