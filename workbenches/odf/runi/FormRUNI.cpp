/*
 * Builds the RUNI workbench form from shared kit parts and lays them out in three bands. The first
 * band is the component-file frame with a disabled orientation-count box and a Create button that
 * opens the LOBYN component editor. The second band puts information frames (symmetry, lattice,
 * Gauss width) beside the reflection grid. The third band is the command row. Controls are created
 * under fixed object names, which the module's params, checks and hooks use to find them. Wiring
 * and finishLoad come only after every frame exists.
 */
#include "odf/runi/FormRUNI.h"

#include "forms/EditGrid.h"
#include "kit/FormParts.h"
#include "kit/ReflectionGrid.h"
#include "odf/component_files/ModuleComponentEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormRUNI::FormRUNI(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormRUNI"_s,
                          .caption = u"RUNI: Computes Pole Figures from Individual Orientations"_s,
                          .helpContext = 44}) {
    QGroupBox* file = kit::dataFileFrame(this, {.caption = u"Component File (optional)"_s, .fileCaption = u"File [.CPT]"_s});
    // The static_cast is not checked, so this needs dataFileFrame to give the frame a QGridLayout.
    // The extra row is then placed at row 2 of that grid.
    auto* fileLayout = static_cast<QGridLayout*>(file->layout());
    kit::labelledBox(file, fileLayout, 2, 0, u"Label10"_s, u"Number of Orientations on File"_s, u"TextSTNumber"_s)
        ->setEnabled(false);
    // This uses the Change File button that dataFileFrame created under this object name. If no
    // child has that name, findChild yields null.
    findChild<QPushButton*>(u"CommandChangeFile"_s)->setText(u"Open Old CPT File"_s);
    QPushButton* create = kit::button(file, u"Command1"_s, u"Create CPT File"_s);
    fileLayout->addWidget(create, 2, 2);
    // Files created in that editor reach this form through the subscription made in runiModule,
    // not through this button.
    connect(create, &QPushButton::clicked, this, [this] { createFileFrom(*this, ComponentEditorKind::LOBYN); });

    QGroupBox* reflections = kit::frame(this, u"Frame5"_s, u"Enter hkl and weight of pole figures"_s);
    auto* reflectionLayout = new QVBoxLayout(reflections);
    GridHKL = kit::reflectionGrid(reflections);
    reflectionLayout->addWidget(GridHKL);
    QPushButton* clear = kit::button(reflections, u"CommandClear"_s, u"ClearAll"_s);
    reflectionLayout->addWidget(clear, 0, Qt::AlignLeft);
    connect(clear, &QPushButton::clicked, this, [this] { EditGridClear(GridHKL); });

    auto* information = new QVBoxLayout;
    QGroupBox* symmetry = kit::symmetryFrame(this, {.caption = u"Symmetry Information"_s, .sampleCombo = true});
    // Every child widget of the frame is disabled, labels included, so the combos only show the
    // file's codes.
    for (QWidget* control : symmetry->findChildren<QWidget*>()) control->setEnabled(false);  // the file's
    information->addWidget(symmetry);
    information->addWidget(kit::latticeFrame(this, u"Frame6"_s, u"Lattice Parameters (Information only)"_s));
    auto* gauss = new QGridLayout;
    // mid(size - 1) passes only the last declared param, which runiParams makes TextWGauss. Only
    // the Gauss width row is built here; the other params belong to the frames above.
    kit::addParamRows(this, gauss, declaration.params.mid(declaration.params.size() - 1));
    information->addLayout(gauss);
    information->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(information);
    middle->addWidget(reflections);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addLayout(middle);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    // Runs after all frames exist, because it looks up the symmetry and lattice controls on this
    // form.
    kit::wireSymmetryAndLattice(this, KeepSelection::No);
    finishLoad();
}

}  // namespace quindol
