#pragma once

#include "kit/WorkbenchForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quindol {

// "DOSA OverLaps": the reflections (2 to 6, with weights in percent) that overlap in one
// measured pole figure of the DOSA workbench. Its module wires the plane list and OK.
class FormOVERLAPS final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormOVERLAPS();

    QGroupBox* Frame1;
    QLabel* Label1;
    QComboBox* ComboHKL;
    QLabel* LabelOverLaps;
    QTableWidget* GridHKL;
    QLineEdit* TextHKL;  // the grid's cell editor
    QPushButton* CommandClear;
    QPushButton* CommandOK;
    QPushButton* CommandHelp;
    QPushButton* CommandCancel;

    // The DOSA pole figure i of the selected entry (0 when none is selected).
    int selectedPoleFigure() const;

signals:
    // A plane was chosen in ComboHKL (also again): its DOSA pole figure.
    void planeChosen(int poleFigure);
};

}  // namespace quindol
