/*
 * Builds the DRAV workbench form. It stacks the ODF input frame described by dravOdfFrame, a frame
 * of three read-only tensor boxes, and a button row. The row is Back to Tensor followed by the
 * standard command buttons. Every handler is attached later, by object name, in ModuleDRAV's
 * wireDravForm.
 */
#include "process/drav/FormDRAV.h"

#include "kit/FormParts.h"
#include "kit/OdfInputFrame.h"
#include "process/drav/ModuleDRAV.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormDRAV::FormDRAV()
    : kit::WorkbenchForm({.objectName = u"FormDRAV"_s,
                          .caption = u"DRAV: Calculation of Polycrystal Tensor Properties"_s,
                          .helpContext = 50}) {
    QGroupBox* tensor = kit::frame(this, u"Frame1"_s, u"Single Crystal Tensor File (Information Only)"_s);
    auto* rows = new QGridLayout(tensor);
    const struct {
        QString label, caption, box;
    } boxes[] = {{u"Label1"_s, u"Title 1"_s, u"TextTensorTitle1"_s},
                 {u"Label7"_s, u"Title 2"_s, u"TextTensorTitle2"_s},
                 {u"Label6"_s, u"File [.TE?]"_s, u"TextTensorFile"_s}};
    int row = 0;
    // row++ puts the three boxes in rows 0, 1 and 2. They are read-only because the tensor dialog
    // is where these values are edited.
    for (const auto& shown : boxes) kit::labelledBox(tensor, rows, row++, 0, shown.label, shown.caption, shown.box)->setReadOnly(true);

    auto* buttons = new QHBoxLayout;
    // No handler is attached here. wireDravForm finds this button by the name CommandBack, so the
    // two names must match.
    buttons->addWidget(kit::button(this, u"CommandBack"_s, u"Back to Tensor"_s));
    buttons->addLayout(commandButtonRow(addCommandButtons()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::odfInputFrame(this, dravOdfFrame()));
    layout->addWidget(tensor);
    layout->addLayout(buttons);
    finishLoad();
}

}  // namespace quindol
