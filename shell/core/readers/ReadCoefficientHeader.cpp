#include "core/readers/Readers.h"

#include "core/readers/ReaderSupport.h"

namespace quindol {

void ReadCoefficientHeader(DatasetRecord& record) {
    ListReader& file = readers::startReading(record.DataFile);
    const bool succeeded = file.line(record.Title, record.Title2) &&
                           readers::readSymmetryThenLattice(file, record) &&
                           file.line(record.GaussWidth, record.OdIndex, record.OdSpare2, record.FileLmax);
    readers::finishReading(succeeded);
}

}  // namespace quindol
