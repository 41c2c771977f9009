#pragma once

namespace quindol {

// Registers the Load procedure of every workbench that exists with the catalog.
void registerAllWorkbenches();

}  // namespace quindol
