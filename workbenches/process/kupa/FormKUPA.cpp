/*
 * Builds the KUPA form. It has a tensor-file frame with an editable title, a read-only tensor
 * title and a read-only path with Change File. Below come a Skip Set row with a read-only set
 * number, the stiffness tensor grid, a density box and the standard command row. The grid pointer
 * is kept for grid(). The Cancel button is renamed to Command1, so any handler must look it up
 * under that name. Controls are found by their object names, and no handler is connected in this
 * file.
 */
#include "process/kupa/FormKUPA.h"

#include "kit/FormParts.h"
#include "kit/TensorGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormKUPA::FormKUPA()
    : kit::WorkbenchForm({.objectName = u"FormKUPA"_s,
                          .caption = u"KUPA : Wave velocity surfaces from stiffness tensor (p, s1, s2)"_s,
                          .helpContext = 52}) {
    QGroupBox* file = kit::frame(this, u"Frame4"_s, u"Tensor Component File, Enter Title "_s);
    auto* fileRows = new QGridLayout(file);
    kit::labelledBox(file, fileRows, 0, 0, u"Label2"_s, u"Title"_s, u"TextTitle"_s);
    // Both boxes are read-only: only Change File and Skip Set can change the tensor title and
    // path.
    kit::labelledBox(file, fileRows, 1, 0, u"Label1"_s, u"Tensor Title"_s, u"TextTensortitle"_s)->setReadOnly(true);
    kit::labelledBox(file, fileRows, 2, 0, u"Label3"_s, u"File "_s, u"TextKUPAFile"_s)->setReadOnly(true);
    fileRows->addWidget(kit::button(file, u"CommandChangeFile"_s, u"Change File"_s), 2, 2);

    auto* setRow = new QHBoxLayout;
    setRow->addWidget(kit::button(this, u"CommandSkip"_s, u"Skip Set"_s));
    QLineEdit* number = kit::textBox(this, u"TextKUPAnum"_s);
    number->setReadOnly(true);
    // The set number box is limited to the width of 4 characters; the density box below gets 8.
    number->setMaximumWidth(kit::charWidth(number, 4));
    setRow->addWidget(number);
    setRow->addStretch();

    const kit::TensorFrame components = kit::tensorFrame(this, u"Stiffness Tensor (Stored in Temporary File KUPA.TEN)"_s, u"Enter Components (in GPa)"_s);
    // The grid pointer is kept because grid() is how the grid's cells are reached.
    grid_ = components.grid;

    QGroupBox* density = kit::frame(this, u"Frame1"_s, u"Density (g/cm**3)"_s);
    auto* densityRow = new QHBoxLayout(density);
    QLineEdit* densityBox = kit::textBox(density, u"TextKUPAdensity"_s);
    densityBox->setMaximumWidth(kit::charWidth(densityBox, 8));
    densityRow->addWidget(densityBox);
    densityRow->addStretch();

    const CommandButtons buttons = addCommandButtons();
    buttons.cancel->setObjectName(u"Command1"_s);  // KUPA's Close closes the tensor file too

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addLayout(setRow);
    layout->addWidget(components.frame);
    layout->addWidget(density);
    layout->addLayout(commandButtonRow(buttons));
    // finishLoad runs after the whole layout is in place.
    finishLoad();
}

}  // namespace quindol
