// libFuzzer target over the configuration readers of the native programs (NURI's "VESK.CFG",
// BAFE's "BAFE.CFG"): arbitrary bytes must give a configuration or a reason, never a crash, a
// hang or a read of a value that was never set. What they accept must hold what the run
// relies on. The first byte chooses the reader, the rest is the file.
#include "BafeConfiguration.h"
#include "NuriConfiguration.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void fuzzNuri(const std::string& text) {
    std::istringstream in(text);
    const nuri::NuriConfigurationRead read = nuri::readNuriConfiguration(in);
    check(read.configuration.has_value() == read.error.empty());
    if (!read.configuration) return;
    const nuri::NuriConfiguration& c = *read.configuration;
    check(!c.rows.empty() && c.rows.size() <= static_cast<std::size_t>(nuri::kMaxRows));
    for (const nuri::DirectionRow& row : c.rows) check(row.weight == row.weight);  // a number
}

void fuzzBafe(const std::string& text) {
    std::istringstream in(text);
    const bafe::BafeConfigurationRead read = bafe::readBafeConfiguration(in);
    check(read.configuration.has_value() == read.error.empty());
    if (!read.configuration) return;
    const bafe::BafeConfiguration& c = *read.configuration;
    check(c.plots.size() <= 42 && c.levels.size() <= 20);
    for (int value : {c.dataMinimum, c.dataMaximum, c.device, c.port, c.sectors, c.reserved, c.cutoff1, c.cutoff2})
        check(value >= -32768 && value <= 32767);
    for (int level : c.levels) check(level >= -32768 && level <= 32767);
    // The run's own check decides on a device that the listing names.
    if (bafe::configurationProblem(c).empty()) check(c.device >= 0 && c.device <= 5 && c.radius >= 1 && c.radius <= 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) fuzzNuri(text);
    else fuzzBafe(text);
    return 0;
}
