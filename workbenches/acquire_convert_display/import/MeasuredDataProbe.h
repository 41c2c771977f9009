#pragma once

#include <QString>
#include <QStringList>

namespace quindol {

// The layouts the import reads.
enum class MeasuredLayout { Unknown = 0, Ang = 1, Ctf = 2, Epf = 3, Xrdml = 4 };

// What the form shows about a measured-data file before the import: its layout and, for an
// EBSD map, its phases. Only the file's start is read (the header of a map, the tags of an
// XML export), so a map of any size is looked at at once.
struct MeasuredDataSummary {
    MeasuredLayout layout = MeasuredLayout::Unknown;
    QString description;  // "EBSD map, .ang layout, 2 phases"
    QStringList phases;   // "1  Nickel  (symmetry 43)", in the order of their numbers
    QString error;        // why the file cannot be imported; empty when it can
};

MeasuredDataSummary probeMeasuredData(const QString& path);

bool isMap(MeasuredLayout layout);

}  // namespace quindol
