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
// and the reflection grid, with Run, Help and Close.
class FormRecalculation : public kit::WorkbenchForm {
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
    void wireEvents();

    const RecalculationTable& table_;
};

// The form of one twin, so that each module can load its own on first use.
template <Twin T>
class FormOf final : public FormRecalculation {
public:
    FormOf() : FormRecalculation(T) {}
};
using FormNOVE = FormOf<Twin::NOVE>;
using FormRUBE = FormOf<Twin::RUBE>;

}  // namespace quindol
