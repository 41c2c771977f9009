#pragma once

#include "ProgramRun.h"

// An import that cannot go on: the message names the file, the line and the column.
namespace import {

using ImportFailure = programs::ProgramFailure;

}  // namespace import
