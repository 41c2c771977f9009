#pragma once

#include <optional>

namespace quindol {

// The operating-system platform number the run protocol checks before it starts a program.
// The run protocol knows 0, 1 and 2; this system always reports 2 unless a test overrides it.
int osPlatformNumber();
void overrideOsPlatformNumber(std::optional<int> number);

}  // namespace quindol
