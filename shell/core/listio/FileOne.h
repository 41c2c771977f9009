#pragma once

#include "core/listio/ListReader.h"

namespace quindol {

// File number 1: the text file that a procedure may leave open for the next call (the
// tensor-set reader keeps its file open between "Skip Set" presses). Readers that start
// afresh close it first. Closed until something opens it: fileOne() = ListReader(path).
ListReader& fileOne();
void closeFileOne();

}  // namespace quindol
