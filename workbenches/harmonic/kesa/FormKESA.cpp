#include "harmonic/kesa/FormKESA.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/run/RunProtocol.h"
#include "forms/FieldChecks.h"
#include "forms/FileChoosers.h"
#include "forms/FocusLeave.h"
#include "forms/LatticeFields.h"
#include "forms/MiscDifference.h"
#include "forms/OptionLists.h"
#include "forms/SelectOnFocus.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "kit/FormParts.h"
#include "kit/OrientationFileFrame.h"
#include "kit/Params.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

constexpr int kHelpContext = 48;
constexpr int kMdfTab = 1;

const QString kTransposeOdf = u"Transpose Crystal-Sample Symmetry"_s;
const QString kTransposeMdf = u"Transpose 1st-2nd Crystal Symmetry"_s;

// Key filters of the boxes (the options' with their declaration); the lattice boxes also check
// their value, on its nearest whole number, when they are left.
QList<FieldCheck> kesaFieldChecks() {
    QList<FieldCheck> checks = latticeFieldChecks(KeyFilter::Real);
    for (FieldCheck& check : checks) check.allowed = check.allowed.rounded();
    return checks + kit::paramChecks(kesaOptionsFrame().params);
}

// Runs `action` when the user leaves `box` (not when a box or another window takes the focus).
class OnLeave final : public QObject {
public:
    OnLeave(QLineEdit* box, std::function<void()> action) : QObject(box), action_(std::move(action)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && userLeftControl(static_cast<QFocusEvent*>(event)->reason()))
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

FormKESA::FormKESA()
    : kit::WorkbenchForm({.objectName = u"FormKESA"_s,
                          .caption = u"KESA: Harmonic Coefficients from Individual Orientations"_s,
                          .helpContext = kHelpContext}) {
    LabelNote = kit::label(this, u"LabelNote"_s,
                           u"Note: This program can be used for ODF and MDF. For orientation data output is fn.hcc "
                           "(ODF) and fn.hcu (uncorrelated MDF). For misorientation data output is fn.hcc "
                           "(correlated MDF)."_s);
    LabelNote->setWordWrap(true);

    QGroupBox* fileFrame = kit::orientationFileFrame(this);
    TextSTNumber = control<QLineEdit>(u"TextSTNumber"_s);

    QGroupBox* symmetry = buildSymmetryFrame();
    QGroupBox* lattice = kit::latticeFrame(this, u"FrameLattice"_s, u"Lattice Parameters "_s);
    if (auto* c = lattice->findChild<QLineEdit*>(u"TextC"_s))
        for (QLabel* text : lattice->findChildren<QLabel*>())
            if (text->buddy() == c) text->setText(u"c "_s);

    QGroupBox* euler = kit::frame(this, u"FrameEuler"_s, u"Euler Convention (Information only)"_s);
    ComboEuler = kit::dropDownList(euler, u"ComboEuler"_s);
    ComboEuler->setEnabled(false);
    (new QVBoxLayout(euler))->addWidget(ComboEuler);

    QGroupBox* options = kit::paramFrame(this, kesaOptionsFrame());
    QGroupBox* format = kit::orientationFormatFrame(this);
    for (int n = 0; n < static_cast<int>(FormatOptions.size()); ++n)
        FormatOptions[n] = control<QRadioButton>(u"Option"_s + QString::number(n + 1));

    const CommandButtons commands = addCommandButtons();
    CommandRun = commands.run;
    CommandHelp = commands.help;
    CommandCancel = commands.cancel;

    auto* left = new QVBoxLayout;
    TabOdfMdf = new QTabBar(this);
    TabOdfMdf->setObjectName(u"TabOdfMdf"_s);
    TabOdfMdf->addTab(u"ODF File"_s);
    TabOdfMdf->addTab(u"MDF File"_s);
    TabOdfMdf->setExpanding(false);
    left->setSpacing(0);
    left->addWidget(TabOdfMdf);
    left->addWidget(symmetry);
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
    QHBoxLayout* buttons = commandButtonRow(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelNote);
    layout->addWidget(fileFrame);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    LabelNote->setMaximumWidth(fileFrame->sizeHint().width() + options->sizeHint().width());

    TextTitle = control<QLineEdit>(u"TextTitle"_s);
    TextDataFile = control<QLineEdit>(u"TextDataFile"_s);
    CommandChangeFile = control<QPushButton>(u"CommandChangeFile"_s);
    TextA = control<QLineEdit>(u"TextA"_s);
    TextB = control<QLineEdit>(u"TextB"_s);
    TextC = control<QLineEdit>(u"TextC"_s);
    TextAlpha = control<QLineEdit>(u"TextAlpha"_s);
    TextBeta = control<QLineEdit>(u"TextBeta"_s);
    TextGamma = control<QLineEdit>(u"TextGamma"_s);
    TextTitle->setMinimumWidth(TextTitle->fontMetrics().horizontalAdvance(QString(60, u'x')));
    MiscLatticeDisable(this);  // until a crystal symmetry is picked

    installFieldChecks(this, kesaFieldChecks());
    installSelectOnFocusEverywhere(this);
    wireEvents();
    onNotation(false);  // the International lists of ODF mode
    finishLoad();
}

QGroupBox* FormKESA::buildSymmetryFrame() {
    ODFFrame = kit::frame(this, u"ODFFrame"_s, u"Crystal and \"Sample\" Symmetry"_s);
    auto* layout = new QGridLayout(ODFFrame);
    OptionInternational = kit::optionButton(ODFFrame, u"OptionInternational"_s, u"International"_s);
    OptionSchoenflies = kit::optionButton(ODFFrame, u"OptionSchoenflies"_s, u"Schoenflies"_s);
    OptionInternational->setChecked(true);
    ComboCrystalSymmetry = kit::dropDownList(ODFFrame, u"ComboCrystalSymmetry"_s);
    ComboSampleSymmetry = kit::dropDownList(ODFFrame, u"ComboSampleSymmetry"_s);
    Label1ODF = kit::label(ODFFrame, u"Label1ODF"_s, u"Crystal Symmetry"_s);
    Label2ODF = kit::label(ODFFrame, u"Label2ODF"_s, u"Sample Symmetry"_s);
    Label1MDF = kit::label(ODFFrame, u"Label1MDF"_s, u"1st Crystal Symmetry"_s);
    Label2MDF = kit::label(ODFFrame, u"Label2MDF"_s, u"2nd Crystal Symmetry"_s);
    Label1MDF->hide();
    Label2MDF->hide();
    CheckTrans = kit::checkBox(ODFFrame, u"CheckTrans"_s, u"Transpose Crystal-\"Sample\" Symmetry"_s);

    layout->addWidget(OptionInternational, 0, 0);
    layout->addWidget(OptionSchoenflies, 0, 1);
    layout->addWidget(Label1ODF, 1, 0);
    layout->addWidget(Label1MDF, 1, 0);
    layout->addWidget(ComboCrystalSymmetry, 1, 1);
    layout->addWidget(Label2ODF, 2, 0);
    layout->addWidget(Label2MDF, 2, 0);
    layout->addWidget(ComboSampleSymmetry, 2, 1);
    layout->addWidget(CheckTrans, 3, 0, 1, 2);
    return ODFFrame;
}

bool FormKESA::isMdfMode() const { return TabOdfMdf->currentIndex() == kMdfTab; }

void FormKESA::wireEvents() {
    // Skip and use always add up to the orientations on the file.
    auto* use = control<QLineEdit>(u"TextKESAns"_s);
    auto* skip = control<QLineEdit>(u"TextKESAnskip"_s);
    new OnLeave(use, [this, use, skip] { skip->setText(MiscDifference(use, TextSTNumber)); });
    new OnLeave(skip, [this, use, skip] { use->setText(MiscDifference(skip, TextSTNumber)); });

    connect(OptionInternational, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) onNotation(false);
    });
    connect(OptionSchoenflies, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) onNotation(true);
    });
    connect(ComboCrystalSymmetry, &QComboBox::currentIndexChanged, this, [this](int index) { onCrystalClick(index); });
    connect(TabOdfMdf, &QTabBar::currentChanged, this, [this] { onTab(); });
}

void FormKESA::onNotation(bool schoenflies) {
    const int flag = schoenflies ? 1 : 0;
    ignoreCrystalClick_ = true;
    MiscLoadCrystalSymmetryOptions(flag, ComboCrystalSymmetry);
    if (shell().ErrorFlag == 0) {
        if (isMdfMode())
            MiscLoadCrystalSymmetryOptions(flag, ComboSampleSymmetry);
        else
            MiscLoadSampleSymmetryOptions(flag, ComboSampleSymmetry);
    }
    ignoreCrystalClick_ = false;
}

void FormKESA::onTab() {
    const bool mdf = isMdfMode();
    Label1MDF->setVisible(mdf);
    Label2MDF->setVisible(mdf);
    Label1ODF->setVisible(!mdf);
    Label2ODF->setVisible(!mdf);
    CheckTrans->setText(mdf ? kTransposeMdf : kTransposeOdf);
    if (mdf)
        MiscLoadCrystalSymmetryOptions(0, ComboSampleSymmetry);
    else
        MiscLoadSampleSymmetryOptions(0, ComboSampleSymmetry);
    kit::selectCrystalSymmetry(this, 1);
}

void FormKESA::onCrystalClick(int index) {
    // A cleared list (index -1) is no choice; the refill that follows selects one.
    if (index < 0 || ignoreCrystalClick_) return;
    MiscLatticeDefaults(this, index + 1);
}

}  // namespace quindol
