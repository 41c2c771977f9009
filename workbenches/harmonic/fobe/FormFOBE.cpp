#include "harmonic/fobe/FormFOBE.h"

#include "kit/OdfInputFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormFOBE::FormFOBE(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormFOBE"_s,
                          .caption = u"FOBE Harmonic Coefficients from ODF"_s,
                          .helpContext = 58}) {
    auto* degree = new QGridLayout;
    kit::addParamRows(this, degree, declaration.params, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::odfInputFrame(this, {.fileCaption = u"File [ .Y??]"_s}));
    layout->addLayout(degree);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
