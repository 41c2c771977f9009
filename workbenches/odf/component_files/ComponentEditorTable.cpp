/*
 * Holds the two component editor tables: LOBYN writes spherical component files (.CPT) and MERAK
 * writes fibre component files (.CFI). Each table names its form and captions, its angle columns
 * and headers, the record fields it fills (title, file, count), and the function that turns one
 * row into a file line. componentEditorTable hands out references to function-local statics, built
 * on the first call, so every caller shares one table per kind.
 */
#include "odf/component_files/ComponentEditorTable.h"

#include "kit/PatternNumber.h"

using namespace Qt::StringLiterals;

namespace quindol {

using kit::patternNumber;

// Codes 2, 3 and 4 each choose a named set of angles; any other code, zero and negatives included,
// gets alpha, beta, gamma.
QStringList eulerAngleHeaders(int code) {
    switch (code) {
        case 2: return {u"phi1"_s, u"PHI"_s, u"phi2"_s};
        case 3: return {u"omega"_s, u"theta"_s, u"phi"_s};
        case 4: return {u"PSI"_s, u"THETA"_s, u"PHI"_s};
        default: return {u"alpha"_s, u"beta"_s, u"gamma"_s};
    }
}

// The three zero columns and the single "0" are constants of the format; the programs that
// read component files give them their meaning.
QString sphericalComponentLine(const ComponentRow& row, int index) {
    // Field order: three angles (pattern 000.00, two spaces apart), one space, the weight (00.00),
    // the constant columns, the width (000.0), " 0 ", then the row's index (0000).
    return u"  "_s + patternNumber(row.angles[0], u"000.00"_s) + u"  "_s + patternNumber(row.angles[1], u"000.00"_s) +
           u"  "_s + patternNumber(row.angles[2], u"000.00"_s) + u' ' + patternNumber(row.weight, u"00.00"_s) +
           u"  0.00  0.00  0.00 "_s + patternNumber(row.fwhm, u"000.0"_s) + u"  0 "_s + patternNumber(index, u"0000"_s);
}

// The index is ignored, so fibre lines carry no running number; four angles come first, and the
// weight uses 000.0, not the spherical line's 00.00.
QString fibreComponentLine(const ComponentRow& row, int) {
    return u"  "_s + patternNumber(row.angles[0], u"000.00"_s) + u"  "_s + patternNumber(row.angles[1], u"000.00"_s) +
           u"  "_s + patternNumber(row.angles[2], u"000.00"_s) + u' ' + patternNumber(row.angles[3], u"000.00"_s) +
           u"  "_s + patternNumber(row.weight, u"000.0"_s) + u' ' + patternNumber(row.fwhm, u"000.0"_s);
}

const ComponentEditorTable& componentEditorTable(ComponentEditorKind kind) {
    static const ComponentEditorTable lobyn{
        .code = u"LOBYN"_s,
        .formName = u"FormLOBYN"_s,
        .caption = u"Create New Component File"_s,
        .fileFrameCaption = u"Component File, Enter Title"_s,
        .fileCaption = u"File [.CPT]"_s,
        .typeWord = u"CPT"_s,
        .pattern = u".cpt"_s,
        .tableCaption = u"Gauss Texture Components"_s,
        .tablePrompt = u"Enter Component Parameters "_s,
        .angleColumns = 3,
        .fixedAngleHeaders = {},
        .widthDivisor = 8,
        .title = &DatasetRecord::Title,
        .file = &DatasetRecord::DataFile,
        .count = &DatasetRecord::NumOrientations,
        .line = sphericalComponentLine,
    };
    // MERAK fills Title2, DataFile2 and NumFibres, so it leaves the fields LOBYN fills untouched.
    static const ComponentEditorTable merak{
        .code = u"MERAK"_s,
        .formName = u"Formmerak"_s,
        .caption = u"Create New Fiber Component File"_s,
        .fileFrameCaption = u"Fiber Component File, Enter Title"_s,
        .fileCaption = u"File [.CFI]"_s,
        .typeWord = u"CFI"_s,
        .pattern = u".cfi"_s,
        .tableCaption = u"Fiber Texture Components"_s,
        .tablePrompt = u"Enter Fiber Components "_s,
        .angleColumns = 4,
        .fixedAngleHeaders = {u"thet S"_s, u"fi S"_s, u"thet X"_s, u"fi X"_s},
        .widthDivisor = 10,
        .title = &DatasetRecord::Title2,
        .file = &DatasetRecord::DataFile2,
        .count = &DatasetRecord::NumFibres,
        .line = fibreComponentLine,
    };
    // Any kind other than LOBYN gets the MERAK table.
    return kind == ComponentEditorKind::LOBYN ? lobyn : merak;
}

}  // namespace quindol
