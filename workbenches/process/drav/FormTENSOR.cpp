/*
 * Builds the modal single-crystal tensor dialog. It has a file frame with two editable title boxes
 * and a read-only path that only Open File changes. Below that sit the tensor grid from
 * kit::tensorFrame and a rank frame with Second and Fourth Rank options and Initialize. Last comes
 * an OK, Help and Cancel row. The grid is kept in grid_ for ModuleDRAV, which sets column widths,
 * fills cells, initializes ranks and reads cells through grid(). Each button and option is wired
 * by object name in wireTensorForm.
 */
#include "process/drav/FormTENSOR.h"

#include "kit/FormParts.h"
#include "kit/TensorGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormTENSOR::FormTENSOR()
    : kit::WorkbenchForm({.objectName = u"FormTENSOR"_s, .caption = u"Single Crystal Tensor "_s, .helpContext = 50}) {
    QGroupBox* file = kit::frame(this, u"Frame4"_s, u"Tensor Component File, Enter Title"_s);
    auto* fileRows = new QGridLayout(file);
    fileRows->addWidget(kit::label(file, u"Label2"_s, u"Titles"_s), 0, 0);
    fileRows->addWidget(kit::textBox(file, u"TextTensorTitle1"_s), 0, 1, 1, 2);
    fileRows->addWidget(kit::textBox(file, u"TextTensorTitle2"_s), 1, 1, 1, 2);
    fileRows->addWidget(kit::label(file, u"Label3"_s, u"File"_s), 2, 0);
    QLineEdit* path = kit::textBox(file, u"TextTensorFile"_s);
    path->setReadOnly(true);
    fileRows->addWidget(path, 2, 1);
    fileRows->addWidget(kit::button(file, u"CommandChangeFile"_s, u"Open File"_s), 2, 2);
    fileRows->setColumnStretch(1, 1);

    const kit::TensorFrame components = kit::tensorFrame(this, u"Tensor Components"_s, u"Enter Components (preferably in GPa)"_s);
    // The grid pointer is kept because grid() is the only way ModuleDRAV reaches the grid's cells.
    grid_ = components.grid;

    QGroupBox* rank = kit::frame(this, u"Frame1"_s, u"Initialize Tensor"_s);
    auto* rankRow = new QHBoxLayout(rank);
    // Both options share the rank group box as parent. TENSORUpdate checks one of them from the
    // file's TensorKind, and a toggle on re-lays out the grid.
    rankRow->addWidget(kit::optionButton(rank, u"OptionSecond"_s, u"Second Rank"_s));
    rankRow->addWidget(kit::optionButton(rank, u"OptionFourth"_s, u"Fourth Rank"_s));
    rankRow->addStretch();
    rankRow->addWidget(kit::button(rank, u"CommandInitialize"_s, u"Initialize"_s));

    // OK is named CommandRun and is the default button, so Enter also runs TENSORAccept. That
    // writes the file and closes the dialog only on success.
    QPushButton* ok = kit::button(this, u"CommandRun"_s, u"OK"_s);
    ok->setDefault(true);
    // Cancel is named Command1. Its handler unloads the dialog and sets TensorCancelled, which
    // stops DRAV from opening its form.
    QPushButton* cancel = kit::button(this, u"Command1"_s, u"Cancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(kit::button(this, u"CommandHelp"_s, u"Help"_s));
    buttons->addWidget(cancel);
    setCancelButton(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addWidget(components.frame);
    layout->addWidget(rank);
    layout->addLayout(buttons);
    finishLoad();
}

}  // namespace quindol
