/*
 * Writes the status file's single value and reads it back, reporting any failure as text that is
 * empty on success.
 */
#include "core/run/StatusFile.h"

#include "core/listio/ConfigWriter.h"
#include "core/listio/FileOne.h"
#include "core/listio/ListReader.h"

namespace quindol {

QString writeStatusFile(const QString& path, std::int16_t value) {
    closeFileOne();
    ConfigWriter status(path);
    status.line(value);
    return status.close() ? QString() : status.error();
}

StatusRead readStatusFile(const QString& path) {
    StatusRead result;
    ListReader status(path);
    // On a failed read, value keeps its default 0.
    if (!status.read(result.value)) result.problem = status.error();
    return result;
}

}  // namespace quindol
