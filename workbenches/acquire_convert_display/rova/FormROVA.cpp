/*
 * Builds the ROVA form from its declaration. Frame4's caption and parameter rows come from the
 * declaration, and they sit inside the ODF input frame above the command buttons.
 */
#include "acquire_convert_display/rova/FormROVA.h"

#include "kit/OdfInputFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormROVA::FormROVA(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormROVA"_s,
                          .caption = u"ROVA: Convert Binary ODF File to ASCII File for Display"_s,
                          .helpContext = 57}) {
    const kit::ParamFrame outputs = declaration.frame(u"Frame4"_s);
    QGroupBox* file = kit::odfInputFrame(this, {.caption = outputs.caption, .fileCaption = u"File [ .Y??]"_s});
    // The cast assumes odfInputFrame gives its group a QGridLayout. The rows are added after the
    // frame's own.
    kit::addParamRows(file, static_cast<QGridLayout*>(file->layout()), outputs.params);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
