#pragma once

// The copies of a program's results that a successful run leaves next to its data file, named
// in the run log after the run: the program's own lines name only its files in WorkDir
// ("Written: BAFE.EPS"), and the user looks for the copy.

#include "core/record/DatasetRecord.h"
#include "kit/Workbench.h"

#include <QList>
#include <QString>

namespace quindol::kit {

struct OutputCopy {
    QString from;  // the program's file in WorkDir
    QString to;    // the copy named after the data file
};

// The copies of `dataFile`'s run, in copy order: each result the program left whose copy is
// there with the same size.
QList<OutputCopy> outputCopies(const Program& program, const QString& dataFile);

// The copies of a run on the record: of each file in use for a program that reports several,
// else of the file the copies are named after.
QList<OutputCopy> outputCopies(const Program& program, const DatasetRecord& record);

// "Copied BAFE.EPS to /data/DEMO1.EPS", one line per copy; empty without copies.
QString copiesNote(const QList<OutputCopy>& copies);

// Adds the note of the record's copies to the run log, after the run it belongs to.
void noteCopiesInRunLog(const Program& program, const DatasetRecord& record);

}  // namespace quindol::kit
