/*
 * Finds which of a program's output files in WorkDir have a same-sized copy next to the data file,
 * named after the data file's base name, and reports them in the run log as "Copied ... to ..."
 * lines. copyOrder decides which extensions are checked and in what order, and resultFile decides
 * where each output lies. The record overload picks the data files: either the one named by a
 * record field, or each reported file whose count is positive.
 */
#include "kit/OutputCopies.h"

#include "core/ShellState.h"
#include "core/run/RunLog.h"
#include "core/run/RunProtocol.h"

#include <QFileInfo>

namespace quindol::kit {

namespace {

// The program's file in WorkDir holding the output of `extension`.
QString resultFile(const Program& program, const QString& extension) {
    for (const ProgramOutput& output : program.outputs)
        if (output.extension == extension && !output.resultFile.isEmpty()) return workPath(output.resultFile);
    return program.file(extension);
}

// The extensions in the order copyOutputs copies them.
QStringList copyOrder(const Program& program) {
    if (!program.copyOrder.isEmpty()) return program.copyOrder;
    QStringList order;
    for (const ProgramOutput& output : program.outputs)
        if (output.withBaseName) order << output.extension;
    return order;
}

}  // namespace

QList<OutputCopy> outputCopies(const Program& program, const QString& dataFile) {
    QList<OutputCopy> copies;
    const QString base = MiscBaseName(dataFile);
    // A data file with no base name yields no copies.
    if (base.isEmpty()) return copies;
    for (const QString& extension : copyOrder(program)) {
        const QFileInfo from(resultFile(program, extension));
        const QFileInfo to(base + extension);
        // Both files must exist and have equal size for the pair to count as a copy; their
        // contents are not compared.
        if (!from.isFile() || !to.isFile() || from.size() != to.size()) continue;
        if (from.absoluteFilePath() == to.absoluteFilePath()) continue;  // the data file is in WorkDir under the code
        copies.append({from.filePath(), to.filePath()});
    }
    return copies;
}

QList<OutputCopy> outputCopies(const Program& program, const DatasetRecord& record) {
    if (program.reportedFiles.isEmpty()) return outputCopies(program, (record.*program.copiesNamedAfter).trimmed());
    QList<OutputCopy> copies;
    for (const Program::ReportedFile& reported : program.reportedFiles)
        if (record.*reported.count > 0) copies += outputCopies(program, (record.*reported.file).trimmed());
    return copies;
}

QString copiesNote(const QList<OutputCopy>& copies) {
    QString note;
    for (const OutputCopy& copy : copies)
        note += QStringLiteral("Copied %1 to %2\n").arg(QFileInfo(copy.from).fileName(), copy.to);
    return note;
}

void noteCopiesInRunLog(const Program& program, const DatasetRecord& record) {
    runLog().addNote(copiesNote(outputCopies(program, record)));
}

}  // namespace quindol::kit
