#pragma once

#include <QPixmap>

namespace quindol {

// The two pictures of the welcome window, drawn rather than shipped: a pole figure with
// its contour lines, and a cubic crystal in a rolled sheet's sample axes.
QPixmap poleFigurePicture(int size);
QPixmap crystalPicture(int size);

}  // namespace quindol
