/*
 * Builds a titled group box that holds a vertical stack of option buttons, one per (name, caption)
 * pair in the given order, each parented to the group.
 */
#include "kit/OptionFrame.h"

#include "kit/FormParts.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quindol::kit {

QGroupBox* optionFrame(QWidget* parent, const QString& frameName, const QString& caption,
                       const QList<std::pair<QString, QString>>& options) {
    QGroupBox* group = frame(parent, frameName, caption);
    auto* layout = new QVBoxLayout(group);
    for (const auto& [name, text] : options) layout->addWidget(optionButton(group, name, text));
    return group;
}

}  // namespace quindol::kit
