/*
 * Builds the TIRK form from three parts: the ODF input frame under TIRK's own control names, a
 * frame for the component file to be weighted, and the command row. Both title boxes are made at
 * least 60 characters wide. The component path box is enabled but read-only. ModuleTIRK refers to
 * these controls by name, so the names here must match its parameters and its Change File wiring.
 */
#include "process/orientations/FormTIRK.h"

#include "kit/FormParts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

// ModuleTIRK binds these box and button names to Title, DataFile and TIRKChangeFile1.
kit::OdfInputFrame tirkOdfFrame() {
    return {.caption = u"Texture as ODF on Binary File (YOD) "_s,
            .titleBox = u"TextTitleYOD"_s,
            .fileBox = u"TextFileYOD"_s,
            .fileCaption = u"File [ .Y??]"_s,
            .changeButton = u"TIRKChangeFile1"_s};
}

FormTIRK::FormTIRK()
    : kit::WorkbenchForm({.objectName = u"FormTIRK"_s,
                          .caption = u"TIRK: Prepares Texture Weighted Individual Orientations"_s,
                          .helpContext = 54}) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::odfInputFrame(this, tirkOdfFrame()));
    layout->addWidget(kit::dataFileFrame(this, {.frameName = u"Frame3"_s,
                                                .caption = u" Individual Orientations (CPT) to be weighted"_s,
                                                .titleLabel = u"Label5"_s,
                                                .fileLabel = u"Label4"_s,
                                                .fileCaption = u"File [ .CPT]"_s,
                                                .titleBox = u"TextTitleCPT"_s,
                                                .fileBox = u"TextFileCPT"_s,
                                                .changeButton = u"TIRKChangeFile2"_s}));
    layout->addLayout(commandButtonRow(addCommandButtons()));
    for (const QString& title : {u"TextTitleYOD"_s, u"TextTitleCPT"_s})
        control<QLineEdit>(title)->setMinimumWidth(fontMetrics().horizontalAdvance(QString(60, u'x')));
    // Both paths are read-only alike: only their Change File buttons set them.
    auto* components = control<QLineEdit>(u"TextFileCPT"_s);
    // An enabled read-only box shows its text normally and lets it be selected, but does not let
    // it be typed over.
    components->setEnabled(true);
    components->setReadOnly(true);
    finishLoad();
}

}  // namespace quindol
