/*
 * Builds the IMPO form from top to bottom: the measured data file, a Detected frame, the
 * declaration's Frame2 parameters, the output file, and the command buttons. The labels in
 * Detected start empty. The module's update step fills them, along with the phase list, from the
 * probed file, so the object names here must match those it looks up.
 */
#include "acquire_convert_display/import/FormIMPO.h"

#include "kit/FormParts.h"
#include "kit/Params.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormIMPO::FormIMPO(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormIMPO"_s,
                          .caption = u"IMPO: Import of EBSD Maps and Diffractometer Pole Figures"_s,
                          .helpContext = 110}) {
    QGroupBox* found = kit::frame(this, u"Frame1"_s, u"Detected"_s);
    auto* foundLayout = new QGridLayout(found);
    foundLayout->addWidget(kit::label(found, u"LabelLayoutCaption"_s, u"Layout"_s), 0, 0);
    // LabelLayout is left empty here; the module writes the file's description into it.
    foundLayout->addWidget(kit::label(found, u"LabelLayout"_s, QString()), 0, 1);
    foundLayout->addWidget(kit::label(found, u"LabelPhase"_s, u"Phase"_s), 1, 0);
    foundLayout->addWidget(kit::dropDownList(found, u"ComboPhase"_s), 1, 1);
    // The quality note spans both columns, because its text is a whole sentence rather than a
    // value.
    foundLayout->addWidget(kit::label(found, u"LabelQuality"_s, QString()), 2, 0, 1, 2);
    foundLayout->setColumnStretch(1, 1);

    QGroupBox* output = kit::frame(this, u"Frame3"_s, u"Output File"_s);
    auto* outputLayout = new QGridLayout(output);
    QLineEdit* outputBox = kit::labelledBox(output, outputLayout, 0, 0, u"Label5"_s, u"File [.CPT or .XPE]"_s,
                                            u"TextOutputFile"_s);
    // The box is at least 40 characters wide, so a full output path stays readable.
    outputBox->setMinimumWidth(kit::charWidth(outputBox, 40));
    outputLayout->addWidget(kit::button(output, u"CommandOutputFile"_s, u"Change File"_s), 0, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::dataFileFrame(
        this, {.caption = u"Measured Data File"_s, .fileCaption = u"File [.ANG .CTF .EPF .RAW .XRDML]"_s}));
    layout->addWidget(found);
    layout->addWidget(kit::paramFrame(this, declaration.frame(u"Frame2"_s)));
    layout->addWidget(output);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
