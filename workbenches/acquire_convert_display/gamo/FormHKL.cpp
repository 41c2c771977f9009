/*
 * Builds the dialog that creates an hkl file. It has a disabled file-name box with a Change
 * Filename button, the crystal-symmetry and lattice frames, a 25-row H/K/L grid with a ClearAll
 * button, and OK/Cancel. Timer1 is only created here. HKLLoad starts it, and the wiring in
 * ModuleHKL.cpp stops it on its first timeout and asks for the file name. hklGridShape serves both
 * this constructor and HKLLoad, which sets the grid up again each time the dialog is loaded.
 */
#include "acquire_convert_display/gamo/FormHKL.h"

#include "kit/FormParts.h"
#include "kit/ReflectionGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormHKL::FormHKL()
    : kit::WorkbenchForm({.objectName = u"FormHKL"_s, .caption = u"Create HKL File for GAMO"_s, .helpContext = 70}) {
    auto* fileRow = new QHBoxLayout;
    auto* fileGrid = new QGridLayout;
    QLineEdit* file = kit::labelledBox(this, fileGrid, 0, 0, {}, u"File Name (.hkl)"_s, u"TextHKLfilename"_s);
    // The name cannot be typed; it comes only from the file chooser (Command2 or the timer).
    file->setEnabled(false);
    file->setMinimumWidth(kit::charWidth(file, 32));
    fileRow->addLayout(fileGrid, 1);
    fileRow->addWidget(kit::button(this, u"Command2"_s, u"Change Filename"_s));

    auto* left = new QVBoxLayout;
    left->addWidget(kit::symmetryFrame(this, {.frameName = u"Frame2"_s}));
    left->addWidget(kit::latticeFrame(this, u"Frame6"_s));
    left->addStretch(1);

    QGroupBox* reflections = kit::frame(this, u"Frame5"_s, u" Equivalent HKLs (upper hemisphere)"_s);
    auto* reflectionLayout = new QVBoxLayout(reflections);
    GridHKL = kit::reflectionGrid(reflections, hklGridShape());
    reflectionLayout->addWidget(GridHKL);
    reflectionLayout->addWidget(kit::button(reflections, u"Command1"_s, u"ClearAll"_s), 0, Qt::AlignLeft);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(reflections);

    CommandButtons buttons = addCommandButtons(u"Cancel"_s);
    // The run button becomes OK; ModuleHKL.cpp wires it to HKLRun.
    buttons.run->setText(u"OK"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(columns);
    layout->addLayout(commandButtonRow(buttons));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // A 100 ms delay. The timeout handler stops the timer at once, so it fires only once for each
    // start.
    Timer1->setInterval(100);
    finishLoad();
}

// Three columns, H, K and L, with each entry limited to -16 .. 16, and kRows (25) rows.
kit::ReflectionGrid hklGridShape() {
    return {.headers = {u"H"_s, u"K"_s, u"L"_s},
            .checks = {{1, 3, Allowed::between(-16, 16), u"Enter a value between -16 and 16"_s}},
            .rows = FormHKL::kRows};
}

}  // namespace quindol
