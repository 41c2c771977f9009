/*
 * Builds the PELK form from top to bottom. At the top is the optional pole-figure file frame with
 * its Use / No Data File buttons. Below it, side by side, are a column holding the symmetry and
 * lattice frames and the reflection grid. The command buttons come last. ModulePELK looks controls
 * up by the object names given here, and it reads the grid through the public GridHKL.
 */
#include "process/pelk/FormPELK.h"

#include "kit/FormParts.h"
#include "kit/ReflectionGrid.h"
#include "process/pelk/ModulePELK.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormPELK::FormPELK(const kit::Declaration&)
    : kit::WorkbenchForm({.objectName = u"FormPELK"_s,
                          .caption = u"PELK: Evaluates Determinacy of ODF based on Experimental Data"_s,
                          .helpContext = 34}) {
    QGroupBox* file = kit::dataFileFrame(this, {.caption = u"Pole Figure File (optional)"_s,
                                                .fileCaption = u"File [.XP?]"_s});
    auto* use = new QHBoxLayout;
    use->addWidget(kit::optionButton(file, u"OptionData"_s, u"Use Data File"_s));
    use->addWidget(kit::optionButton(file, u"OptionNoData"_s, u"No Data File"_s));
    use->addStretch();
    // Row 3, spanning every column, puts the two buttons below the frame's own rows. The cast
    // relies on dataFileFrame giving its box a QGridLayout.
    static_cast<QGridLayout*>(file->layout())->addLayout(use, 3, 0, 1, -1);

    QGroupBox* symmetry = kit::symmetryFrame(this, {.caption = u"Crystal and Sample Symmetry"_s});
    auto* sample = new QHBoxLayout;
    sample->addWidget(kit::label(symmetry, u"Label24"_s, u"Sample Symmetry Code"_s));
    QLineEdit* sampleCode = kit::textBox(symmetry, u"TextSampleSymmetry"_s);
    // The sample symmetry code is filled from the record, not typed in.
    sampleCode->setReadOnly(true);
    // The box is about four characters wide.
    sampleCode->setMaximumWidth(kit::charWidth(sampleCode, 4));
    sample->addWidget(sampleCode);
    // The cast relies on symmetryFrame giving its box a QVBoxLayout.
    static_cast<QVBoxLayout*>(symmetry->layout())->addLayout(sample);

    QGroupBox* reflections = kit::frame(this, u"Frame2"_s, u"Pole Figures"_s);
    auto* reflectionRows = new QVBoxLayout(reflections);
    reflectionRows->addWidget(kit::label(reflections, u"Label10"_s, u"Enter HKL "_s));
    // Uses the same column and range description that the module's prepareForm applies again to
    // GridHKL.
    GridHKL = kit::reflectionGrid(reflections, pelkReflectionGrid());
    reflectionRows->addWidget(GridHKL);

    auto* left = new QVBoxLayout;
    left->addWidget(symmetry);
    left->addWidget(kit::latticeFrame(this, u"Frame6"_s));
    left->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(reflections);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addLayout(middle);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    // Called once every control is in place.
    finishLoad();
}

}  // namespace quindol
