#include "core/readers/Readers.h"

#include "core/ShellState.h"
#include "core/readers/ReaderSupport.h"

namespace quindol {

namespace {

bool readRows(ListReader& file, DatasetRecord& record, int size) {
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            if (!file.read(record.Tensor[row][column])) return false;
    return true;
}

bool readKindAndRows(ListReader& file, DatasetRecord& record) {
    if (!file.read(record.TensorKind)) return false;
    if (record.TensorKind == 4) return readRows(file, record, 6);
    if (record.TensorKind == 2) return readRows(file, record, 3);
    return true;
}

}  // namespace

void ReadTensorFile(DatasetRecord& record, int mode) {
    if (mode == 1) {
        ListReader& file = readers::startReading(record.DataFile2);
        const bool succeeded = file.line(Dropped{}, record.TensorTitle2) && readKindAndRows(file, record);
        readers::finishReading(succeeded);
        return;
    }
    // Mode 2 reads one set of a file of sets: from the start for set 1, else where the last
    // set ended, and leaves the file open for the next.
    ListReader* file = &fileOne();
    if (record.VeloNum == 1)
        file = &readers::startReading(record.DataFile);
    else
        shell().ErrorFlag = 0;
    const bool succeeded = file->line(record.Title, record.TensorTitle) && readKindAndRows(*file, record);
    readers::finishReading(succeeded, true);
}

}  // namespace quindol
