#pragma once

class QWidget;

namespace quindol {

// Centres a form on its screen: left = (screen width - width) / 2, top likewise.
void MiscCenterForm(QWidget& form);

}  // namespace quindol
