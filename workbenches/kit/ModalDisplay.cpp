#include "kit/ModalDisplay.h"

#include <QDialog>

namespace quindol::kit {

namespace {
ModalDisplay& installedDisplay() {
    static ModalDisplay display;
    return display;
}
}  // namespace

void showModal(QDialog& form) {
    if (const ModalDisplay& display = installedDisplay()) {
        display(form);
        return;
    }
    form.exec();
}

ModalDisplay setModalDisplay(ModalDisplay display) {
    ModalDisplay previous = std::move(installedDisplay());
    installedDisplay() = std::move(display);
    return previous;
}

}  // namespace quindol::kit
