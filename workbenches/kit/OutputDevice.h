#pragma once

#include "core/record/DatasetRecord.h"

#include <QString>

class QGridLayout;
class QWidget;

namespace quindol::kit {

// Where a plotting program sends its plot: ComboOutputDevice (printers, the screen, EPS and PS
// files) and ComboPlotter, the ports of the chosen device. Choosing a device rebuilds the port
// list for it and selects its first port.
struct OutputDeviceRows {
    QString deviceCaption = QStringLiteral("Output Type");
    QString portCaption = QStringLiteral("Output Port");
};
// The two lists with their captions in rows of `layout`, from `row` on; the device list filled.
void addOutputDeviceRows(QWidget* parent, QGridLayout* layout, int row, const OutputDeviceRows& captions = {});

// Selects the device (its ports rebuilt, the first selected; a stored port is not shown). A
// device outside the list throws, so that Update fails with its error box.
void showOutputDevice(QWidget* form, int device);
// OutputDevice and PlotterPort from the lists' positions.
void readOutputDevice(const QWidget* form, DatasetRecord& record);

}  // namespace quindol::kit
