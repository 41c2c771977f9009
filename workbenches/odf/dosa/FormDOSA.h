#pragma once

#include "core/record/DatasetRecord.h"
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

namespace quindol {

// "DOSA: Calculation of ODF from Pole Figures": the data file, crystal symmetry, lattice,
// iteration parameters and the selection of up to 42 pole figures with their polar ranges.
// Row j (0 to 41) of the selection is Check1_j, Textthetamin_j and Textthetamax_j; the lattice
// boxes (TextA ... TextGamma) and the iteration parameters (the declaration's Frame2) are found
// by name. The module wires CommandOverlaps.
class FormDOSA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormDOSA(const kit::Declaration& declaration);

    QLineEdit* TextTitle;
    QLineEdit* TextDataFile;
    QPushButton* CommandChangeFile;
    QComboBox* ComboCrystalSymmetry;
    QRadioButton* OptionInternational;
    QRadioButton* OptionSchoenflies;
    QLineEdit* TextSelectedPoleFigures;
    std::array<QCheckBox*, MaxPoleFigures> Check1{};
    std::array<QLineEdit*, MaxPoleFigures> Textthetamin{};
    std::array<QLineEdit*, MaxPoleFigures> Textthetamax{};
    QPushButton* CommandOverlaps;
    QPushButton* CommandRun;
    QPushButton* CommandHelp;
    QPushButton* CommandCancel;

    // Marks row j as having overlaps (its caption underlined) or not.
    void setOverlapped(int j, bool overlapped);
    bool isOverlapped(int j) const;

private:
    QGroupBox* buildSelectionFrame();
    void wireEvents();
};

}  // namespace quindol
