/*
 * Builds the KESA form in code. Kit helpers create the file, ODF/MDF symmetry, lattice, Euler,
 * options and format frames and name their controls. The constructor then arranges them in two
 * columns under the note and file frame, with the command buttons at the bottom. After that it
 * fetches the named controls into the public pointers, disables the lattice boxes, installs the
 * lattice checks and the skip/use link, and finishes loading. isMdfMode leaves the mode decision
 * to the kit.
 */
#include "harmonic/kesa/FormKESA.h"

#include "forms/FieldChecks.h"
#include "forms/KeyFilters.h"
#include "forms/LatticeFields.h"
#include "kit/FormParts.h"
#include "kit/OdfMdfTabFrame.h"
#include "kit/OrientationFileFrame.h"
#include "kit/OrientationSelection.h"
#include "kit/Params.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// The lattice boxes check their value, on its nearest whole number, when they are left.
QList<FieldCheck> latticeChecks() {
    // Starts from the real-number lattice checks and replaces each allowed range with its rounded
    // form.
    QList<FieldCheck> checks = latticeFieldChecks(KeyFilter::Real);
    for (FieldCheck& check : checks) check.allowed = check.allowed.rounded();
    return checks;
}

}  // namespace

FormKESA::FormKESA(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormKESA"_s,
                          .caption = u"KESA: Harmonic Coefficients from Individual Orientations"_s,
                          .helpContext = 48}) {
    LabelNote = kit::label(this, u"LabelNote"_s,
                           u"Note: This program can be used for ODF and MDF. For orientation data output is fn.hcc "
                           "(ODF) and fn.hcu (uncorrelated MDF). For misorientation data output is fn.hcc "
                           "(correlated MDF)."_s);
    LabelNote->setWordWrap(true);

    QGroupBox* fileFrame = kit::orientationFileFrame(this);
    const kit::OdfMdfTabs symmetry =
        kit::odfMdfTabFrame(this, {.frameName = u"ODFFrame"_s, .transposeBox = true});
    QGroupBox* lattice = kit::latticeFrame(this, u"FrameLattice"_s, u"Lattice Parameters "_s);
    // The frame exposes no pointer to the label of the C box, so the label is found through its
    // buddy and its text is set to "c ". If TextC is absent, nothing is relabelled.
    if (auto* c = lattice->findChild<QLineEdit*>(u"TextC"_s))
        for (QLabel* text : lattice->findChildren<QLabel*>())
            if (text->buddy() == c) text->setText(u"c "_s);

    QGroupBox* euler = kit::frame(this, u"FrameEuler"_s, u"Euler Convention (Information only)"_s);
    ComboEuler = kit::dropDownList(euler, u"ComboEuler"_s);
    // Disabled because the convention comes from the orientation file and the record is what shows
    // it.
    ComboEuler->setEnabled(false);
    (new QVBoxLayout(euler))->addWidget(ComboEuler);

    // The frame and its rows come from the module's FrameOptions declaration.
    QGroupBox* options = kit::paramFrame(this, declaration.frame(u"FrameOptions"_s));
    // Empty: KESA's own limit (50 000); 0: no limit.
    auto* rows = static_cast<QGridLayout*>(options->layout());
    QLineEdit* limit = kit::labelledBox(options, rows, rows->rowCount(), 0, u"LabelKESAnmax"_s,
                                        u"Maximum orientations"_s, u"TextKESAnmax"_s);
    limit->setMaximumWidth(kit::charWidth(limit, 8));
    // Whole numbers only. The module still checks the range on save.
    installKeyFilter(limit, KeyFilter::Integer);
    QGroupBox* format = kit::orientationFormatFrame(this);
    const CommandButtons commands = addCommandButtons();

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(symmetry.tabs);
    left->addWidget(symmetry.frame);
    left->addSpacing(6);
    left->addWidget(lattice);
    left->addSpacing(6);
    left->addWidget(euler);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(options);
    right->addWidget(format);
    right->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelNote);
    layout->addWidget(fileFrame);
    layout->addLayout(middle);
    layout->addLayout(commandButtonRow(commands));
    // Caps the wrapping note at the file frame's width plus the options frame's width, so the note
    // wraps within the form.
    LabelNote->setMaximumWidth(fileFrame->sizeHint().width() + options->sizeHint().width());

    // These lookups go by object name and only succeed once the frames above have created the
    // controls, so they must stay after the layout code.
    TextTitle = control<QLineEdit>(u"TextTitle"_s);
    TextDataFile = control<QLineEdit>(u"TextDataFile"_s);
    CommandChangeFile = control<QPushButton>(u"CommandChangeFile"_s);
    TextSTNumber = control<QLineEdit>(u"TextSTNumber"_s);
    TabOdfMdf = symmetry.tabs;
    ODFFrame = symmetry.frame;
    OptionInternational = control<QRadioButton>(u"OptionInternational"_s);
    OptionSchoenflies = control<QRadioButton>(u"OptionSchoenflies"_s);
    ComboCrystalSymmetry = control<QComboBox>(u"ComboCrystalSymmetry"_s);
    ComboSampleSymmetry = control<QComboBox>(u"ComboSampleSymmetry"_s);
    Label1ODF = control<QLabel>(u"Label1ODF"_s);
    Label2ODF = control<QLabel>(u"Label2ODF"_s);
    Label1MDF = control<QLabel>(u"Label1MDF"_s);
    Label2MDF = control<QLabel>(u"Label2MDF"_s);
    CheckTrans = control<QCheckBox>(u"CheckTrans"_s);
    TextA = control<QLineEdit>(u"TextA"_s);
    TextB = control<QLineEdit>(u"TextB"_s);
    TextC = control<QLineEdit>(u"TextC"_s);
    TextAlpha = control<QLineEdit>(u"TextAlpha"_s);
    TextBeta = control<QLineEdit>(u"TextBeta"_s);
    TextGamma = control<QLineEdit>(u"TextGamma"_s);
    // Indices 0 to 4 map to the object names Option1 to Option5.
    for (int n = 0; n < static_cast<int>(FormatOptions.size()); ++n)
        FormatOptions[n] = control<QRadioButton>(u"Option"_s + QString::number(n + 1));
    CommandRun = commands.run;
    CommandHelp = commands.help;
    CommandCancel = commands.cancel;
    // Gives the title box room for at least 60 'x' characters.
    TextTitle->setMinimumWidth(TextTitle->fontMetrics().horizontalAdvance(QString(60, u'x')));
    MiscLatticeDisable(this);  // until a crystal symmetry is picked

    // Installed after every lattice box exists, so each box receives its check.
    installFieldChecks(this, latticeChecks());
    kit::linkSkipAndUse(this, u"KESA"_s);
    // Stays last, once every control and link is in place.
    finishLoad();
}

bool FormKESA::isMdfMode() const { return kit::isMdfMode(this); }

}  // namespace quindol
