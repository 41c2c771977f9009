#pragma once

#include "kit/Module.h"
#include "kit/WorkbenchForm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace quindol {

// "KESA: Harmonic Coefficients from Individual Orientations": the orientation file, the ODF/MDF
// symmetry lists (kit/OdfMdfTabFrame.h), lattice, Euler convention (shown only), the options
// frame declared by the module and the input format. The symmetry lists are shown, not saved:
// the orientation file's codes are the ones written.
class FormKESA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormKESA(const kit::Declaration& declaration);

    QLabel* LabelNote;
    QLineEdit* TextTitle;
    QLineEdit* TextDataFile;
    QPushButton* CommandChangeFile;
    QLineEdit* TextSTNumber;
    QTabBar* TabOdfMdf;
    QGroupBox* ODFFrame;
    QRadioButton* OptionInternational;
    QRadioButton* OptionSchoenflies;
    QComboBox* ComboCrystalSymmetry;
    QComboBox* ComboSampleSymmetry;
    QLabel* Label1ODF;
    QLabel* Label2ODF;
    QLabel* Label1MDF;
    QLabel* Label2MDF;
    QCheckBox* CheckTrans;
    QLineEdit* TextA;
    QLineEdit* TextB;
    QLineEdit* TextC;
    QLineEdit* TextAlpha;
    QLineEdit* TextBeta;
    QLineEdit* TextGamma;
    QComboBox* ComboEuler;
    std::array<QRadioButton*, 5> FormatOptions{};  // Option1 .. Option5 in FrameFormat: FileType 1 to 5
    QPushButton* CommandRun;
    QPushButton* CommandHelp;
    QPushButton* CommandCancel;

    // MDF mode: the second tab is selected. Lives only while the form is open.
    bool isMdfMode() const;
};

}  // namespace quindol
