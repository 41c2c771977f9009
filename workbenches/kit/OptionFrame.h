#pragma once

#include <QList>
#include <QString>
#include <utility>

class QGroupBox;
class QWidget;

namespace quindol::kit {

// A frame of option buttons stacked in order, each (name, caption); the frame binds as an
// option group by its own name (kit/Params.h).
QGroupBox* optionFrame(QWidget* parent, const QString& frameName, const QString& caption,
                       const QList<std::pair<QString, QString>>& options);

}  // namespace quindol::kit
