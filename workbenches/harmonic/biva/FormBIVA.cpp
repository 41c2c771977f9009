#include "harmonic/biva/FormBIVA.h"

#include "kit/CoefficientFileFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormBIVA::FormBIVA(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormBIVA"_s, .caption = u"BIVA Rotate Coefficients"_s, .helpContext = 57}) {
    auto* layout = new QVBoxLayout(this);
    kit::addOdfMdfCoefficientFrame(this, layout);
    layout->addWidget(kit::paramFrame(this, declaration.frame(u"FrameAngles"_s)));
    auto* degree = new QGridLayout;
    kit::addDegreeRow(this, degree, 0);
    layout->addLayout(degree);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
