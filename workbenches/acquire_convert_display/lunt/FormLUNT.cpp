/*
 * Builds the LUNT form: a data file frame for the raw scan, a second one for the defocusing curve,
 * a frame with the two mode options, and the command buttons. The second frame has its own names
 * for the frame, labels, boxes and button. These keep it distinct from the first frame and are the
 * names the module binds to Title2, DataFile2 and its Change File wiring.
 */
#include "acquire_convert_display/lunt/FormLUNT.h"

#include "kit/FormParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormLUNT::FormLUNT()
    : kit::WorkbenchForm({.objectName = u"FormLUNT"_s,
                          .caption = u"LUNT: Display and Processing of Epitaxial Textures"_s,
                          .helpContext = 29}) {
    // The mode options have a frame of their own, so they are exclusive only with each other. The
    // module binds the frame to DefocusFlag.
    QGroupBox* mode = kit::frame(this, u"Frame2"_s, QString());
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(kit::optionButton(mode, u"OptionDisplay"_s, u"Display only"_s));
    modeLayout->addWidget(kit::optionButton(mode, u"OptionDisplayProcess"_s, u"Display and Process"_s));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::dataFileFrame(this, {.caption = u"Raw x-y Data File"_s, .fileCaption = u"File [.ABR]"_s}));
    layout->addWidget(kit::dataFileFrame(this, {.frameName = u"Frame1"_s,
                                                .caption = u"Defocusing Curve"_s,
                                                .titleLabel = u"Label1"_s,
                                                .fileLabel = u"Label4"_s,
                                                .fileCaption = u"File [.ZOR]"_s,
                                                .titleBox = u"TextDefocusTitle"_s,
                                                .fileBox = u"TextDefocusFile"_s,
                                                .changeButton = u"Command1"_s}));
    layout->addWidget(mode);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
