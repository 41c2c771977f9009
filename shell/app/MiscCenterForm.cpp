/*
 * Centres a form on its screen's full geometry.
 */
#include "app/MiscCenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quindol {

void MiscCenterForm(QWidget& form) {
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the form keeps its position.
    if (!screen) return;
    const QRect area = screen->geometry();
    form.move(area.x() + (area.width() - form.width()) / 2,
              area.y() + (area.height() - form.height()) / 2);
}

}  // namespace quindol
