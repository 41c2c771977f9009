#pragma once

#include "kit/WorkbenchForm.h"
#include "process/nove_rube/RecalculationTable.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quindol {

// FormNOVE and FormRUBE: the ODF input frame, the lattice of the ODF's header (display only)
// and the reflection grid, with Run, Help and Close (wired by the kit's module).
class FormRecalculation final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormRecalculation(Twin twin);

    const RecalculationTable& table() const { return table_; }

    QLineEdit* TextTitle;
    QLineEdit* TextDataFile;
    QPushButton* CommandChangeFile;  // TextInfo1 .. TextInfo4 are found by name
    QLabel* Label12;
    QTableWidget* GridHKL;
    QLineEdit* TextHKL;  // the grid's cell editor
    QPushButton* Command1;
    QPushButton* CommandRun;
    QPushButton* CommandHelp;
    QPushButton* CommandCancel;

private:
    QGroupBox* buildGridFrame();

    const RecalculationTable& table_;
};

}  // namespace quindol
