#include "harmonic/jema/FormJEMA.h"

#include "kit/CoefficientFileFrame.h"
#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormJEMA::FormJEMA(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormJEMA"_s,
                          .caption = u"JEMA ODF or MDF from Harmonic Coefficients"_s,
                          .helpContext = 57}) {
    auto* layout = new QVBoxLayout(this);
    kit::addOdfMdfCoefficientFrame(this, layout);
    layout->addWidget(kit::paramFrame(this, declaration.frame(u"FrameSeries"_s)));
    QGroupBox* omega = kit::paramFrame(this, declaration.frame(u"FrameOmega"_s));
    if (auto* grid = qobject_cast<QGridLayout*>(omega->layout()))
        grid->addWidget(kit::label(omega, u"LabelAlways"_s, u"(always even and odd)"_s), grid->rowCount(), 0, 1, -1);
    layout->addWidget(omega);
    auto* degree = new QGridLayout;
    kit::addDegreeRow(this, degree, 0);
    layout->addLayout(degree);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
