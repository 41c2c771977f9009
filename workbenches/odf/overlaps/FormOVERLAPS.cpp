/*
 * Builds the "DOSA OverLaps" dialog: a plane list, a grid for up to six overlapping reflections
 * (H, K and L, plus a weight in percent), a Clear button, and OK, Help and Cancel. Each entry in
 * the plane list carries its DOSA pole figure number as data. Choosing an entry, even the same one
 * again, emits planeChosen with that number. The entry's text rewrites the prompt above the grid.
 * The grid is cleared once it is built, so a new dialog starts empty.
 */
#include "odf/overlaps/FormOVERLAPS.h"

#include "core/UiServices.h"
#include "forms/EditGrid.h"
#include "forms/GridCells.h"
#include "forms/GridEditor.h"
#include "kit/FormParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// Used twice: once as the form's own help context and once by the Help button.
constexpr int kHelpContext = 36;
constexpr int kGridRows = 7;  // the header row and overlap rows 1 to 6
constexpr int kGridCols = 5;  // the row numbers and H, K, L, Wgt%

}  // namespace

FormOVERLAPS::FormOVERLAPS()
    : kit::WorkbenchForm({.objectName = u"FormOVERLAPS"_s, .caption = u"DOSA OverLaps"_s,
                          .helpContext = kHelpContext}) {
    Frame1 = kit::frame(this, u"Frame1"_s, u"HKL Overlaps"_s);
    Label1 = kit::label(Frame1, u"Label1"_s, u"Select plane:"_s);
    ComboHKL = kit::dropDownList(Frame1, u"ComboHKL"_s);
    ComboHKL->setMinimumContentsLength(8);
    LabelOverLaps = kit::label(Frame1, u"LabelOverLaps"_s, QString());
    LabelOverLaps->setAlignment(Qt::AlignCenter);
    LabelOverLaps->setWordWrap(true);
    // Reserves two text lines plus 4 pixels, so the wrapped prompt fits without the frame resizing
    // when the plane changes.
    LabelOverLaps->setMinimumHeight(LabelOverLaps->fontMetrics().lineSpacing() * 2 + 4);
    GridHKL = new QTableWidget(Frame1);
    GridHKL->setObjectName(u"GridHKL"_s);
    TextHKL = kit::textBox(Frame1, u"TextHKL"_s);
    CommandClear = kit::button(Frame1, u"CommandClear"_s, u"ClearAll"_s);

    CommandOK = kit::button(this, u"CommandOK"_s, u"OK"_s);
    CommandOK->setDefault(true);
    CommandHelp = kit::button(this, u"CommandHelp"_s, u"Help"_s);
    CommandCancel = kit::button(this, u"CommandCancel"_s, u"Cancel"_s);
    setCancelButton(CommandCancel);

    prepareGrid(GridHKL);
    setGridSize(GridHKL, kGridRows, kGridCols);
    const int rowHeight = GridHKL->fontMetrics().height() + 8;
    GridHKL->verticalHeader()->setDefaultSectionSize(rowHeight);
    GridHKL->horizontalHeader()->setFixedHeight(rowHeight);
    // Each of the 5 columns gets the width of seven digits. The height fits all 7 rows exactly,
    // plus the frame on both sides. With both scroll bars off, every row stays visible.
    GridHKL->setFixedSize(GridHKL->fontMetrics().horizontalAdvance(u"0000000"_s) * kGridCols,
                          rowHeight * kGridRows + 2 * GridHKL->frameWidth());
    GridHKL->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridHKL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns 1 to 3 (H, K, L) accept -16 to 16, and column 4 (the weight) accepts 0 to 100. Each
    // range has its own refusal message.
    GridEditor::attach(GridHKL, TextHKL, KeyFilter::Integer,
                       {{1, 3, Allowed::between(-16, 16), u"Enter a value between -16 and 16"_s},
                        {4, 4, Allowed::between(0, 100), u"Weight must be between 0 and 100%"_s}});

    auto* plane = new QHBoxLayout;
    plane->addWidget(Label1);
    plane->addWidget(ComboHKL, 1);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addLayout(plane);
    frameLayout->addWidget(LabelOverLaps);
    frameLayout->addWidget(GridHKL, 0, Qt::AlignHCenter);
    frameLayout->addWidget(CommandClear, 0, Qt::AlignHCenter);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* push : {CommandOK, CommandHelp, CommandCancel}) {
        push->setMinimumWidth(push->fontMetrics().horizontalAdvance(u"Cancel"_s) + 32);
        buttons->addWidget(push);
    }
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    // An index of -1 comes from clearing the list or setting no selection, and is ignored. For a
    // user's pick of a different entry, this handler and the activated one below both fire, so
    // planeChosen is emitted twice.
    connect(ComboHKL, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) emit planeChosen(selectedPoleFigure());
    });
    // activated also fires when the entry already current is picked again, which
    // currentIndexChanged does not.
    connect(ComboHKL, &QComboBox::activated, this, [this] { emit planeChosen(selectedPoleFigure()); });
    connect(ComboHKL, &QComboBox::currentTextChanged, this, [this](const QString& plane) {
        // For example, choosing the entry "111" gives "Enter 2-6 HKL subsets for each HKL 111".
        LabelOverLaps->setText(u"Enter 2-6 HKL subsets for each HKL "_s + plane);
    });
    connect(CommandClear, &QPushButton::clicked, this, [this] { EditGridClear(GridHKL); });
    connect(CommandHelp, &QPushButton::clicked, this, [] { ui().showHelp(kHelpContext); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { unload(); });

    EditGridClear(GridHKL);
    finishLoad();
}

// currentData is the pole figure number stored with the entry. With no entry current it is an
// invalid QVariant, and toInt gives 0.
int FormOVERLAPS::selectedPoleFigure() const { return ComboHKL->currentData().toInt(); }

}  // namespace quindol
