/*
 * Reports platform number 2 unless a test stored an override; passing nullopt restores 2.
 */
#include "core/run/SystemInfo.h"

namespace quindol {

namespace {
constexpr int kSupportedPlatform = 2;
std::optional<int> overridden;
}  // namespace

int osPlatformNumber() { return overridden.value_or(kSupportedPlatform); }

void overrideOsPlatformNumber(std::optional<int> number) { overridden = number; }

}  // namespace quindol
