#include "help/HelpViewer.h"

namespace quindol {

void openHelpViewer(int /*context*/) {}

}  // namespace quindol
