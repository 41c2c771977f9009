#pragma once

#include "acquire_convert_display/converters/ConverterTable.h"
#include "kit/Module.h"

namespace quindol {

// ModuleDUMK, ModuleWEDR, ModulePEDU and ModuleTEVI: one declaration serves the four, built
// from each one's row. Error boxes carry the member's code: "DUMKRun", "TEVIRun", ...
kit::Module& converterModule(Converter converter);

// The menu entries.
void DUMKLoad();
void WEDRLoad();
void PEDULoad();
void TEVILoad();

}  // namespace quindol
