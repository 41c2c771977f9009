/*
 * Builds the BULM form as one vertical stack: the output curve frame, the optional defocusing
 * input frame, the three parameter frames taken from the declaration, and the command row. The
 * controls get fixed object names (TextFileOutput, Command3, Command5 and so on), and the module's
 * params and file-button wiring look them up by those names. finishLoad runs last, once every
 * control exists.
 */
#include "acquire_convert_display/bulm/FormBULM.h"

#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormBULM::FormBULM(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormBULM"_s,
                          .caption = u"BULM: Theoretical Correction Curves for Reflection Pole Figures"_s,
                          .helpContext = 25}) {
    QGroupBox* output = kit::dataFileFrame(this, {.frameName = u"Frame5"_s,
                                                  .caption = u"Correction Curve (Output)"_s,
                                                  .titleLabel = u"Label1"_s,
                                                  .fileLabel = u"Label2"_s,
                                                  .fileCaption = u"File [.ZOR]"_s,
                                                  .titleBox = u"TextTitleOutput"_s,
                                                  .fileBox = u"TextFileOutput"_s,
                                                  .changeButton = u"Command3"_s});
    // The output frame's change button is relabelled Create File; the module wires it to a chooser
    // for a new ZOR file.
    control<QPushButton>(u"Command3"_s)->setText(u"Create File"_s);
    QGroupBox* input = kit::dataFileFrame(this, {.frameName = u"Frame1"_s,
                                                 .caption = u"Defocusing Curve (Optional Input)"_s,
                                                 .titleLabel = u"Label3"_s,
                                                 .fileLabel = u"Label4"_s,
                                                 .fileCaption = u"File [.ZOR]"_s,
                                                 .titleBox = u"TextTitleDefocus"_s,
                                                 .fileBox = u"TextFileDefocus"_s,
                                                 .changeButton = u"Command1"_s});
    // Command5 goes into column 2 of the input frame's first grid row, and the cast relies on
    // dataFileFrame having given the frame a QGridLayout. The module wires this button to clear
    // the defocusing title and file boxes, and an empty defocusing file means no BULM.INP is
    // copied for the run.
    static_cast<QGridLayout*>(input->layout())->addWidget(kit::button(input, u"Command5"_s, u"Delete File"_s), 0, 2);

    // Frame2 (Bragg angle) and Frame4 (thin film) stack in a left column with a stretch below
    // them. Frame3, the goniometer geometry, sits to their right, aligned to the top.
    auto* parameters = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(kit::paramFrame(this, declaration.frame(u"Frame2"_s)));
    left->addWidget(kit::paramFrame(this, declaration.frame(u"Frame4"_s)));
    left->addStretch(1);
    parameters->addLayout(left);
    parameters->addWidget(kit::paramFrame(this, declaration.frame(u"Frame3"_s)), 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output);
    layout->addWidget(input);
    layout->addLayout(parameters);
    layout->addLayout(commandButtonRow(addCommandButtons(u"Cancel"_s)));
    finishLoad();
}

}  // namespace quindol
