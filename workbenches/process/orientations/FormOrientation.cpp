/*
 * Builds the ZUDE or SAVU form from its row of the orientation table. selectsOrientations picks
 * ZUDE's extras: the note labels, the ODF/MDF tabs and the Options frame. Without it the form gets
 * a plain symmetry frame, with lattice defaults and the notation switch connected. The right
 * column holds either the file format frame or the row's choice frame. The lattice boxes start
 * disabled and get their range checks. orientationFrameNames is shared with the module, so both
 * refer to the same control names.
 */
#include "process/orientations/FormOrientation.h"

#include "forms/FieldChecks.h"
#include "forms/LatticeFields.h"
#include "forms/NotationSwitch.h"
#include "kit/EulerConventionFrame.h"
#include "kit/FormParts.h"
#include "kit/OdfMdfTabFrame.h"
#include "kit/Params.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// The lattice boxes check their value when they are left: a greater than 0, the other lengths
// and the angles on their nearest whole number.
QList<FieldCheck> latticeChecks() {
    QList<FieldCheck> checks = latticeFieldChecks(KeyFilter::Real);
    for (FieldCheck& check : checks)
        if (check.box != u"TextA"_s) check.allowed = check.allowed.rounded();
    return checks;
}

// Option buttons are numbered from 1 in caption order; two captions give Option1 and Option2.
QGroupBox* choiceFrame(QWidget* parent, const OrientationTable& table) {
    QGroupBox* group = kit::frame(parent, u"Frame5"_s, table.choiceFrameCaption);
    auto* layout = new QVBoxLayout(group);
    int n = 0;
    for (const QString& caption : table.choiceCaptions)
        layout->addWidget(kit::optionButton(group, u"Option"_s + QString::number(++n), caption));
    return group;
}

}  // namespace

// ModuleOrientation's paramsOf uses these same names to find the file frame's controls.
kit::OrientationFrames orientationFrameNames(const QString& fileFrameCaption) {
    return {.file = {.frameName = u"Frame4"_s, .caption = fileFrameCaption, .fileCaption = u"File [.CPT]"_s},
            .countLabel = u"Label10"_s,
            .formatFrame = u"Frame5"_s,
            .shortFormatCaption = u"Short cpt format (angles only)"_s};
}

FormOrientation::FormOrientation(const OrientationTable& table, const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"Form"_s + table.program.code, .caption = table.formCaption, .helpContext = 48}) {
    auto* layout = new QVBoxLayout(this);
    if (table.selectsOrientations) {
        layout->addWidget(kit::label(this, u"Label17"_s, u"Note: This program can be used for ODF or MDF calculation."_s));
        layout->addWidget(kit::label(this, u"Label18"_s, u"File with orientations or misorientations:"_s));
    }
    const kit::OrientationFrames names = orientationFrameNames(table.fileFrameCaption);
    QGroupBox* file = kit::orientationFileFrame(this, names);
    layout->addWidget(file);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    if (table.selectsOrientations) {
        const kit::OdfMdfTabs symmetry = kit::odfMdfTabFrame(this);
        left->addWidget(symmetry.tabs);
        left->addWidget(symmetry.frame);
    } else {
        left->addWidget(kit::symmetryFrame(this, {}));
        connectLatticeDefaults(this);
        connectNotationSwitch(this, KeepSelection::No);
    }
    left->addSpacing(6);
    left->addWidget(kit::latticeFrame(this, u"Frame6"_s));
    left->addSpacing(6);
    left->addWidget(kit::eulerConventionFrame(this, u"Frame2"_s));
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    // The module declares Frame3 only for rows that select orientations, which is the same
    // condition used here.
    if (table.selectsOrientations) right->addWidget(kit::paramFrame(this, declaration.frame(u"Frame3"_s)));
    // Both alternatives are named Frame5, which saveChoice and paramsOf look up.
    right->addWidget(table.choiceCaptions.isEmpty() ? kit::orientationFormatFrame(this, names) : choiceFrame(this, table));
    right->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right);
    layout->addLayout(middle);
    layout->addLayout(commandButtonRow(addCommandButtons()));

    control<QLineEdit>(u"TextTitle"_s)->setMinimumWidth(fontMetrics().horizontalAdvance(QString(60, u'x')));
    MiscLatticeDisable(this);  // until a crystal symmetry is picked
    // The checks are installed only after the lattice frame exists.
    installFieldChecks(this, latticeChecks());
    finishLoad();
}

}  // namespace quindol
