/*
 * Builds the form that NOVE and RUBE share, taking everything that differs from the twin's row of
 * the recalculation table: object name, caption, help context, lattice caption and grid texts. The
 * ODF input frame sits on top. Below it, a left column holds the lattice frame and the Run, Help
 * and Cancel buttons, and the reflection grid frame takes the remaining width. Controls made
 * inside the kit frames are looked up afterwards by name.
 */
#include "process/nove_rube/FormRecalculation.h"

#include "forms/EditGrid.h"
#include "kit/FormParts.h"
#include "kit/OdfInputFrame.h"
#include "kit/ReflectionGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

// recalculationTable returns a row of a static array, so the reference kept in table_ stays valid
// for the form's whole life.
FormRecalculation::FormRecalculation(Twin twin)
    : kit::WorkbenchForm({.objectName = u"Form"_s + recalculationTable(twin).program.code,
                          .caption = recalculationTable(twin).formCaption,
                          .helpContext = recalculationTable(twin).formHelpContext}),
      table_(recalculationTable(twin)) {
    QGroupBox* input = kit::odfInputFrame(this);
    QGroupBox* lattice = kit::headerLatticeFrame(this, table_.latticeCaption);
    QGroupBox* reflections = buildGridFrame();

    const CommandButtons buttons = addCommandButtons();
    CommandRun = buttons.run;
    CommandHelp = buttons.help;
    CommandCancel = buttons.cancel;

    auto* left = new QVBoxLayout;
    left->addWidget(lattice);
    for (QPushButton* push : {CommandRun, CommandHelp, CommandCancel}) {
        // Each button is at least as wide as the text "Change File" plus 24 pixels.
        push->setMinimumWidth(push->fontMetrics().horizontalAdvance(u"Change File"_s) + 24);
        left->addWidget(push);
    }
    left->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(left);
    // Stretch factor 1 gives the grid frame all the extra width.
    lower->addWidget(reflections, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addLayout(lower);

    // These controls are created by the ODF input frame, so the names used here must match the
    // ones it gives them.
    TextTitle = control<QLineEdit>(u"TextTitle"_s);
    TextDataFile = control<QLineEdit>(u"TextDataFile"_s);
    CommandChangeFile = control<QPushButton>(u"CommandChangeFile"_s);
    TextTitle->setMinimumWidth(TextTitle->fontMetrics().horizontalAdvance(QString(75, u'x')));

    // Command1 is created by buildGridFrame above, so this connection must come after that call.
    // Clear All empties the reflection grid.
    connect(Command1, &QPushButton::clicked, this, [this] { EditGridClear(GridHKL); });
    finishLoad();
}

QGroupBox* FormRecalculation::buildGridFrame() {
    QGroupBox* group = kit::frame(this, u"Frame5"_s, table_.gridCaption);
    Label12 = kit::label(group, u"Label12"_s, table_.gridLabel);
    GridHKL = kit::reflectionGrid(group);
    // findChild returns nullptr if the grid has no child with this name.
    TextHKL = group->findChild<QLineEdit*>(u"TextHKL"_s);
    Command1 = kit::button(group, u"Command1"_s, u"ClearAll"_s);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(Label12);
    layout->addWidget(GridHKL, 0, Qt::AlignHCenter);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    return group;
}

}  // namespace quindol
