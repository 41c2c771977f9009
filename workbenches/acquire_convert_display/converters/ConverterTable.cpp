/*
 * Holds one ConverterRow each for DUMK, WEDR, PEDU and TEVI. Each row pairs the program's run
 * contract with the form's captions, help contexts, demo file, file-type filter and optional
 * extras, and converterRow maps the enum to its row. The rows are namespace-scope constants, so
 * the references converterRow returns stay valid for the whole run. ModuleConverters depends on
 * that when its lambdas capture a row by reference.
 */
#include "acquire_convert_display/converters/ConverterTable.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// The one result file of a converter, reported as the last line and copied next to the data
// file whether or not the program left it.
kit::ProgramOutput onlyResult(const QString& extension, const QString& description) {
    return {.extension = extension, .description = description, .lineBreak = false, .mustExist = true};
}

// DUMK declares its YOX result inline rather than through onlyResult, adds a listing output from
// kit::listingOutput, and names LST in toCurrentDirectory.
const ConverterRow kDUMK{
    .program = {.code = u"DUMK"_s,
                .commandWord = u"DUMK2"_s,
                .outputs = {{u"YOX"_s, u"YOX has ODF in binary format"_s}, kit::listingOutput(u"DUMK"_s)},
                .toCurrentDirectory = {u"LST"_s}},
    .formName = u"FormDUMK"_s,
    .formCaption = u"DUMK: Prepare binary (YOD) file from ASCII Standard file (STD)"_s,
    .helpContext = 57,
    .helpButtonContext = 73,
    .demoFile = u"DEMO1.STa"_s,
    .typeWord = u"ST?"_s,
    .pattern = u"*.st?"_s,
    .frameCaption = u"File Selection"_s,
    .fileCaption = u"File [ .ST*]"_s,
};

// WEDR sets formatOption. ModuleConverters then writes FormatOption as a CFG line after the data
// file and maps the two options to it: the first option stores 0, the second stores 1.
const ConverterRow kWEDR{
    .program = {.code = u"WEDR"_s,
                .commandWord = u"WEDR2"_s,
                .outputs = {onlyResult(u"XPC"_s, u"XPC has new pole figures"_s)}},
    .formName = u"formWEDR"_s,
    .formCaption = u"WEDR: Modification of Pole Figures (e.g. GIMSO-QUINDOL)"_s,
    .helpContext = 61,
    .helpButtonContext = 77,
    .demoFile = u"DEMO1.XPa"_s,
    .typeWord = u"X??"_s,
    .pattern = u"*.x??"_s,
    .frameCaption = u"Input File Selection"_s,
    .heading = u"WEDR converts pole figures (you may want to replace WEDR.EXE) "_s,
    .fileCaption = u"File [ .X??]"_s,
    .formatOption = true,
    .optionsCaption = u"Output"_s,
    .options = {u"New Ashcombe Format"_s, u"Old Ashcombe Format (gimSO)"_s},
};

// PEDU is the row with tagFile. Its moreInputs pairs DataFile2 with IN2, and its form gets a
// second file block for the XFT tag file with its own title.
const ConverterRow kPEDU{
    .program = {.code = u"PEDU"_s,
                .commandWord = u"PEDU2"_s,
                .outputs = {onlyResult(u"XPT"_s, u"XPT has combined pole figures"_s)},
                .moreInputs = {{&DatasetRecord::DataFile2, u"IN2"_s}}},
    .formName = u"formPEDU"_s,
    .formCaption = u"PEDU: Combines Recalculated and Experimental Pole Figures"_s,
    .helpContext = 61,
    .helpButtonContext = 101,
    .demoFile = u"DEMO6.XPa"_s,
    .typeWord = u"XPX"_s,
    .pattern = u"*.xpx"_s,
    .frameCaption = u"Selection of Input Files "_s,
    .heading = u"XPX file with experimental and recalculated pole figures from DOSA"_s,
    .fileCaption = u"File [ .XPX]"_s,
    .tagFile = true,
    .optionsCaption = u"No Options in this Version"_s,
    .options = {u"???"_s, u"???"_s},
};

// TEVI sets titleBox to false and gives a literalLine, so its form shows a bare Title label and
// its CFG carries that fixed line in place of a title. Its options list is empty, so the form
// draws no options frame.
const ConverterRow kTEVI{
    .program = {.code = u"TEVI"_s,
                .commandWord = u"TEVI2"_s,
                .outputs = {onlyResult(u"XMU"_s, u"XMU has new pole figures"_s)}},
    .formName = u"formTEVI"_s,
    .formCaption = u"TEVI: Fix carriage return/line feed incompatibilities with Mac and Unix"_s,
    .helpContext = 61,
    .helpButtonContext = 103,
    .demoFile = u"DEMOMac.XPa"_s,
    .typeWord = u"X??"_s,
    .pattern = u"*.x??"_s,
    .frameCaption = u"Input File Selection"_s,
    .heading = u"TEVI rewrites pole figures in DOS/Windows format"_s,
    .fileCaption = u"File [ .X??]"_s,
    .titleBox = false,
    .literalLine = u"From MAC/Unix to PC"_s,
    .hint = u"Add a $ after the last blank line in your pole figure file."_s,
};

}  // namespace

// Each enumerator returns its own row. TEVI breaks out to the final return, which also catches any
// value outside the four, so the function always returns a reference.
const ConverterRow& converterRow(Converter converter) {
    switch (converter) {
    case Converter::DUMK: return kDUMK;
    case Converter::WEDR: return kWEDR;
    case Converter::PEDU: return kPEDU;
    case Converter::TEVI: break;
    }
    return kTEVI;
}

}  // namespace quindol
