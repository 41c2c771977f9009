/*
 * Builds the VATI form. The smoothing and sharpening frames are made from the declaration's Frame7
 * and Frame3 descriptions, so their boxes, captions and defaults come from ModuleVATI. The
 * header's lattice sits beside them, and the ODF input frame goes above.
 */
#include "process/vati/FormVATI.h"

#include "kit/OdfInputFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormVATI::FormVATI(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormVATI"_s,
                          .caption = u"VATI: Smoothing and Sharpening of ODF"_s,
                          .helpContext = 42}) {
    auto* parameters = new QVBoxLayout;
    // The frame names must match entries in the declaration's frames list.
    parameters->addWidget(kit::paramFrame(this, declaration.frame(u"Frame7"_s)));
    parameters->addWidget(kit::paramFrame(this, declaration.frame(u"Frame3"_s)));
    auto* middle = new QHBoxLayout;
    middle->addLayout(parameters);
    // Top alignment keeps the lattice frame at its own height next to the taller parameter column.
    middle->addWidget(kit::headerLatticeFrame(this, u"Lattice Parameters (for check only)"_s), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::odfInputFrame(this));
    layout->addLayout(middle);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
