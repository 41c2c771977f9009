#pragma once

#include "core/run/ProcessLauncher.h"

#include <optional>

namespace quindol {

// The user's terminal emulator for "Shell to DOS": $TERMINAL when it names a program, else
// the system's default terminal, else the first common one installed. None: nullopt.
std::optional<ProcessCommand> terminalCommand();

}  // namespace quindol
