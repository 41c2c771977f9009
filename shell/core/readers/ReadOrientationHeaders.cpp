#include "core/readers/Readers.h"

#include "core/readers/ReaderSupport.h"

namespace quindol {

namespace {

// Steps shared by orientation and fibre files: the title line, a skipped line, the symmetry
// codes, the lattice, then Fon, DefaultFwhm, MinimumWeight, FileType and one skipped line.
bool readCommonHeader(ListReader& file, DatasetRecord& record, Text75& title) {
    QString line;
    if (!file.readLine(line)) return false;
    title = line;
    return file.skipLines(1) && readers::readSymmetryThenLattice(file, record) &&
           file.line(record.Fon, record.DefaultFwhm, record.MinimumWeight, record.FileType) && file.skipLines(1);
}

// The data lines left in the file, at most MaxCountedLines; `more` tells whether lines were
// left uncounted.
bool countRemainingLines(ListReader& file, std::int32_t& count, bool& more) {
    count = 0;
    while (count < MaxCountedLines && !file.atEnd()) {
        if (!file.skipLines(1)) return false;
        ++count;
    }
    more = !file.atEnd();
    return true;
}

void applyConventionLetter(DatasetRecord& record, const QString& word) {
    record.EulerLetter = word.left(1);
    static const QString letters = QStringLiteral("RBCK");  // codes 1 to 4
    const qsizetype code = word.isEmpty() ? -1 : letters.indexOf(word.at(0));
    if (code >= 0) record.EulerConvention = static_cast<std::int16_t>(code + 1);
}

}  // namespace

void ReadOrientationFileHeader(DatasetRecord& record) {
    ListReader& file = readers::startReading(record.DataFile);
    QString word;
    std::int32_t count = 0;
    bool more = false;
    // The convention word is a value; anything after it on its line is not a data line.
    bool succeeded = readCommonHeader(file, record, record.Title) && file.read(word);
    if (succeeded) applyConventionLetter(record, word);
    succeeded = succeeded && file.skipRestOfLine() && (record.FileType != 2 || file.skipLines(4)) &&
                countRemainingLines(file, count, more);
    if (succeeded) {
        record.NumOrientations = count;
        record.MoreOrientations = more ? 1 : 0;
        if (count > 0) record.NumFibres = 0;
    }
    readers::finishReading(succeeded);
}

void ReadFibreFileHeader(DatasetRecord& record) {
    ListReader& file = readers::startReading(record.DataFile2);
    std::int32_t count = 0;
    bool more = false;
    const bool succeeded = readCommonHeader(file, record, record.Title2) && file.skipLines(1) &&
                           countRemainingLines(file, count, more);
    if (succeeded) {
        record.NumFibres = count;
        if (count > 0) record.NumOrientations = 0;
    }
    readers::finishReading(succeeded);
}

}  // namespace quindol
