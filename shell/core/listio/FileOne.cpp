/*
 * Keeps file number 1 as one static reader shared by every caller.
 */
#include "core/listio/FileOne.h"

namespace quindol {

ListReader& fileOne() {
    static ListReader file;
    return file;
}

void closeFileOne() { fileOne().close(); }

}  // namespace quindol
