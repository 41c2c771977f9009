#pragma once

#include <QDialog>

namespace quindol {

// "About QUINDOL": product name, version and the warranty disclaimer; Close unloads it.
class FormABOUT : public QDialog {
    Q_OBJECT
public:
    explicit FormABOUT(QWidget* parent = nullptr);
};

// Help > About: loads FormABOUT, centred, and shows it modally.
void showAboutWindow(QWidget* parent);

}  // namespace quindol
