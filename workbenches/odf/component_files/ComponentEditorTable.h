#pragma once

#include "core/record/DatasetRecord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace quindol {

// The two editors that write a file of standard texture components from a table typed in by
// the user: LOBYN (spherical Gaussian components, ".CPT") and MERAK (fibre components, ".CFI").
// They are one editor; a row of this table says what differs.
enum class ComponentEditorKind { LOBYN, MERAK };

// One row of the component table: up to four angles (degrees), the weight as a fraction and
// the full width at half maximum (degrees).
struct ComponentRow {
    std::array<std::int16_t, 4> angles{};
    float weight = 0;
    std::int16_t fwhm = 0;
};

inline constexpr int kMaxComponents = 25;

struct ComponentEditorTable {
    QString code;              // "LOBYN": LOBYNLoad, LOBYNSave, LOBYNRun
    QString formName;          // "FormLOBYN"
    QString caption;           // "Create New Component File"
    QString fileFrameCaption;  // "Component File, Enter Title"
    QString fileCaption;       // "File [.CPT]"
    QString typeWord;          // "CPT", for MiscNewFile
    QString pattern;           // ".cpt"
    QString tableCaption;      // "Gauss Texture Components"
    QString tablePrompt;       // "Enter Component Parameters "
    int angleColumns;          // 3 Euler angles, or the polar and azimuth angles of two directions
    QStringList fixedAngleHeaders;  // empty: the headers follow the Euler convention
    int widthDivisor;          // column widths: w = (grid width - 325) / divisor
    Text75 DatasetRecord::* title;
    QString DatasetRecord::* file;
    std::int32_t DatasetRecord::* count;  // NumOrientations or NumFibres
    QString (*line)(const ComponentRow& row, int index);
};

const ComponentEditorTable& componentEditorTable(ComponentEditorKind kind);

// The angle headers of Euler convention `code` (1 to 4).
QStringList eulerAngleHeaders(int code);

// The file lines of one component.
QString sphericalComponentLine(const ComponentRow& row, int index);
QString fibreComponentLine(const ComponentRow& row, int index);

}  // namespace quindol
