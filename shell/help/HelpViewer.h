#pragma once

namespace quindol {

// Opens (or raises) the help viewer window at the topic of a help context number.
void openHelpViewer(int context);

}  // namespace quindol
