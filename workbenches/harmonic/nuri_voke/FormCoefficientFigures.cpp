/*
 * Builds the form shared by NURI and VOKE. Only the object name, caption, grid note and weight
 * header differ, and each is taken from the coefficient figure table for the given kind. The
 * coefficient file frame spans the top. The lattice, degree and command buttons stack on the left,
 * with the HKL table and its Clear all button on the right.
 */
#include "harmonic/nuri_voke/FormCoefficientFigures.h"

#include "forms/EditGrid.h"
#include "kit/CoefficientFileFrame.h"
#include "kit/FormParts.h"
#include "kit/OdfInputFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

constexpr int kIndexLimit = 16;  // the program's largest index

}  // namespace

kit::ReflectionGrid FormCoefficientFigures::gridShape(FigureKind kind) {
    kit::ReflectionGrid shape;
    // Only the last header differs between members: "Wgt.%" for NURI and "Wgt%" for VOKE.
    shape.headers.last() = coefficientFigureTable(kind).weightHeader;
    shape.checks = kit::reflectionCellChecks(kIndexLimit);
    return shape;
}

// The object name is "Form" plus the program code, which gives FormNURI or FormVOKE. Both forms
// share help context 40.
FormCoefficientFigures::FormCoefficientFigures(FigureKind kind)
    : kit::WorkbenchForm({.objectName = u"Form"_s + coefficientFigureTable(kind).program.code,
                          .caption = coefficientFigureTable(kind).formCaption,
                          .helpContext = 40}) {
    const CoefficientFigureTable& table = coefficientFigureTable(kind);
    QGroupBox* input = kit::coefficientFileFrame(this, {.fileCaption = u"File (.H*)"_s});
    control<QLineEdit>(u"TextTitle"_s)->setMinimumWidth(kit::charWidth(this, 60));

    QGroupBox* degree = kit::frame(this, u"FrameLmax"_s, {});
    auto* degreeLayout = new QGridLayout(degree);
    kit::addDegreeRow(degree, degreeLayout, 0, u"L max"_s);

    QGroupBox* reflections = kit::frame(this, u"FrameHKL"_s, u"HKL Calculations"_s);
    GridHKL = kit::reflectionGrid(reflections, gridShape(kind));
    QPushButton* clearAll = kit::button(reflections, u"Command1"_s, u"ClearAll"_s);
    // The button is not stored. Clicking it empties GridHKL through EditGridClear.
    connect(clearAll, &QPushButton::clicked, this, [this] { EditGridClear(GridHKL); });
    auto* gridLayout = new QVBoxLayout(reflections);
    gridLayout->addWidget(kit::label(reflections, u"LabelHKL"_s, table.gridNote));
    gridLayout->addWidget(GridHKL, 0, Qt::AlignHCenter);
    gridLayout->addWidget(clearAll, 0, Qt::AlignHCenter);

    auto* left = new QVBoxLayout;
    left->addWidget(kit::headerLatticeFrame(this, u"Lattice Parameters (check only)"_s));
    left->addWidget(degree);
    left->addStretch(1);
    left->addLayout(commandButtonRow(addCommandButtons()));
    auto* layout = new QGridLayout(this);
    // The input frame spans both columns of row 0.
    layout->addWidget(input, 0, 0, 1, 2);
    layout->addLayout(left, 1, 0);
    layout->addWidget(reflections, 1, 1);
    finishLoad();
}

}  // namespace quindol
