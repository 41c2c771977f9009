/*
 * Builds the pair of drop-down lists that choose an output device and its port, and moves their
 * positions to and from the record. addOutputDeviceRows creates both lists under fixed object
 * names and links them so that each device change reloads the port list. showOutputDevice and
 * readOutputDevice later find the lists by those names, so they need the form that holds the rows.
 * The record stores list positions, not item texts.
 */
#include "kit/OutputDevice.h"

#include "forms/OptionLists.h"
#include "kit/FormParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// These object names are the only link between building and show/read; a list built under another
// name is silently skipped by both.
const QString kDevice = u"ComboOutputDevice"_s;
const QString kPort = u"ComboPlotter"_s;

// Devices 3 to 5 (screen, EPS and PS files) have only the file or monitor as their port.
void loadPortsFor(QComboBox* ports, int device) {
    ports->clear();
    // The second argument is 1 for devices 3 and above, else 0: device 4 loads with 1, device 2
    // with 0.
    MiscLoadPlotterPorts(ports, device >= 3 ? 1 : 0);
    ports->setCurrentIndex(0);
}

}  // namespace

void addOutputDeviceRows(QWidget* parent, QGridLayout* layout, int row, const OutputDeviceRows& captions) {
    QComboBox* devices = dropDownList(parent, kDevice);
    QComboBox* ports = dropDownList(parent, kPort);
    MiscLoadOutputDevices(devices);
    layout->addWidget(new QLabel(captions.deviceCaption, parent), row, 0);
    layout->addWidget(devices, row, 1);
    layout->addWidget(new QLabel(captions.portCaption, parent), row + 1, 0);
    layout->addWidget(ports, row + 1, 1);
    // The lambda's context is the port list, so the link ends when that list is destroyed.
    QObject::connect(devices, &QComboBox::currentIndexChanged, ports,
                     [ports](int device) { loadPortsFor(ports, device); });
}

void showOutputDevice(QWidget* form, int device) {
    auto* devices = form->findChild<QComboBox*>(kDevice);
    if (!devices) return;
    // Six devices loaded means 0..5 are accepted and 6 or -1 throws.
    if (device < 0 || device >= devices->count()) throw std::runtime_error("Invalid property value");
    devices->setCurrentIndex(device);
    // The ports are reloaded here too, because setting the index the list already has emits no
    // currentIndexChanged.
    if (auto* ports = form->findChild<QComboBox*>(kPort)) loadPortsFor(ports, device);
}

void readOutputDevice(const QWidget* form, DatasetRecord& record) {
    // An empty list's currentIndex of -1 is stored as -1; a list that is not found leaves its
    // field unchanged.
    if (auto* devices = form->findChild<QComboBox*>(kDevice)) record.OutputDevice = std::int16_t(devices->currentIndex());
    if (auto* ports = form->findChild<QComboBox*>(kPort)) record.PlotterPort = std::int16_t(ports->currentIndex());
}

}  // namespace quindol::kit
