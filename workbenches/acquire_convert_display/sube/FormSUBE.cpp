/*
 * Lays out the SUBE form. The plot-file frame is on top, with a row below it holding the
 * contour-system options and the output device. Next comes the plot selection, then the command
 * buttons.
 */
#include "acquire_convert_display/sube/FormSUBE.h"

#include "acquire_convert_display/plotting/ContourSystem.h"
#include "acquire_convert_display/plotting/PlotFileFrame.h"
#include "kit/FormParts.h"
#include "kit/OutputDevice.h"
#include "kit/PlotSelection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormSUBE::FormSUBE(const kit::Declaration&)
    : kit::WorkbenchForm({.objectName = u"FormSUBE"_s,
                          .caption = u"SUBE: Rectangular Contour Plot of ODF's"_s,
                          .helpContext = 66}) {
    QGroupBox* options = kit::frame(this, u"Frame5"_s, u"Plot Options"_s);
    (new QVBoxLayout(options))->addWidget(contourSystemFrame(options));
    QGroupBox* output = kit::frame(this, u"Frame2"_s, u"Output"_s);
    // The device rows start at row 0 of the Output frame's new grid.
    kit::addOutputDeviceRows(output, new QGridLayout(output), 0, {.deviceCaption = u"Output Device"_s});

    auto* settings = new QHBoxLayout;
    settings->addWidget(options);
    // A stretch of 1 gives any extra width to the output frame.
    settings->addWidget(output, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plotFileFrame(this));
    layout->addLayout(settings);
    layout->addWidget(kit::plotSelectionFrame(this, {.caption = u"Plot Selection (16 max) "_s}));
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
