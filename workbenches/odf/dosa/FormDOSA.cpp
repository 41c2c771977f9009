/*
 * Builds the DOSA form. The pole figure file frame sits on top. Symmetry, lattice and the declared
 * iteration frame are on the left, and the three-column pole figure selection is on the right,
 * above the command buttons. The selection widgets are kept in the Check1, Textthetamin and
 * Textthetamax arrays by row index, while widgets made by the shared frames are looked up by name
 * with control. The form itself only keeps the selection count in step with the check boxes;
 * ModuleDOSA fills the rows and reads them back.
 */
#include "odf/dosa/FormDOSA.h"

#include "forms/FieldChecks.h"
#include "forms/FileChoosers.h"
#include "forms/KeyFilters.h"
#include "kit/FormParts.h"
#include "kit/Params.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {


// The three columns of the selection: rows 1 to 21, 22 to 36 and 37 to 42.
struct RowColumn {
    int first;
    int last;
};
// Inclusive 0-based row indices giving 21, 15 and 6 rows, 42 in all.
constexpr RowColumn kRowColumns[] = {{0, 20}, {21, 35}, {36, 41}};

}  // namespace

FormDOSA::FormDOSA(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"FormDOSA"_s,
                          .caption = u"DOSA: Calculation of ODF from Pole Figures"_s,
                          .helpContext = 36}) {
    QGroupBox* fileFrame = kit::dataFileFrame(
        this, {.caption = u"Pole Figure Input File "_s, .fileCaption = u"File [.XPE]"_s});
    QGroupBox* symmetry = kit::symmetryFrame(this, {.sampleLabel = u"Label11"_s,
                                                    .sampleCaption = u"No sample symmetry assumed"_s});
    QGroupBox* lattice = kit::latticeFrame(this, u"Frame6"_s);
    // The iteration frame is built from the declaration's Frame2 entry, so its boxes and their
    // checks come from ModuleDOSA's table.
    QGroupBox* iteration = kit::paramFrame(this, declaration.frame(u"Frame2"_s));
    QGroupBox* selection = buildSelectionFrame();

    const CommandButtons commands = addCommandButtons();
    CommandRun = commands.run;
    CommandHelp = commands.help;
    CommandCancel = commands.cancel;

    auto* left = new QVBoxLayout;
    left->addWidget(symmetry);
    left->addWidget(lattice);
    left->addWidget(iteration);
    left->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(selection, 1);
    QHBoxLayout* buttons = commandButtonRow(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileFrame);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    // These widgets come from the shared frames built above and are found by object name, so those
    // frames must exist before this point.
    TextTitle = control<QLineEdit>(u"TextTitle"_s);
    TextDataFile = control<QLineEdit>(u"TextDataFile"_s);
    CommandChangeFile = control<QPushButton>(u"CommandChangeFile"_s);
    ComboCrystalSymmetry = control<QComboBox>(u"ComboCrystalSymmetry"_s);
    OptionInternational = control<QRadioButton>(u"OptionInternational"_s);
    OptionSchoenflies = control<QRadioButton>(u"OptionSchoenflies"_s);
    // Wide enough for 75 characters in the box's own font.
    TextTitle->setMinimumWidth(TextTitle->fontMetrics().horizontalAdvance(QString(75, u'x')));

    kit::wireSymmetryAndLattice(this, KeepSelection::Yes);
    installFieldChecks(this, latticeFieldChecks(KeyFilter::Real));
    for (int j = 0; j < MaxPoleFigures; ++j) {
        // The polar-angle boxes accept integer keys only; their 0 to 90 range is checked when
        // saving.
        installKeyFilter(Textthetamin[j], KeyFilter::Integer);
        installKeyFilter(Textthetamax[j], KeyFilter::Integer);
    }
    wireEvents();
    finishLoad();
}

QGroupBox* FormDOSA::buildSelectionFrame() {
    QGroupBox* group = kit::frame(this, u"Frame3"_s, u"HKL Selection (Underline = Overlaps)"_s);
    auto* layout = new QVBoxLayout(group);

    auto* count = new QHBoxLayout;
    QLabel* countLabel = kit::label(group, u"LblSelectedPoleFigures"_s, u"Number of pole figures used:"_s);
    TextSelectedPoleFigures = kit::textBox(group, u"TextSelectedPoleFigures"_s);
    TextSelectedPoleFigures->setReadOnly(true);  // a count the check boxes keep
    TextSelectedPoleFigures->setMaximumWidth(kit::charWidth(TextSelectedPoleFigures, 4));
    countLabel->setBuddy(TextSelectedPoleFigures);
    count->addWidget(countLabel);
    count->addWidget(TextSelectedPoleFigures);
    count->addStretch(1);
    layout->addLayout(count);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(kit::charWidth(group, 2));  // keeps a row's max box clear of the next column
    for (const RowColumn& rows : kRowColumns) {
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(6);
        grid->addWidget(new QLabel(u"min"_s, group), 0, 1, Qt::AlignHCenter);
        grid->addWidget(new QLabel(u"max"_s, group), 0, 2, Qt::AlignHCenter);
        for (int j = rows.first; j <= rows.last; ++j) {
            // Grid row 0 holds the min and max headings, so index j lands one row below its place
            // in its column; for example, j 21 is row 1 of the second column.
            const int row = j - rows.first + 1;
            Check1[j] = kit::checkBox(group, kit::arrayName(u"Check1"_s, j));
            // Room for a six-character caption plus 8 pixels.
            Check1[j]->setMinimumWidth(kit::charWidth(Check1[j], 6) + 8);
            Textthetamin[j] = kit::textBox(group, kit::arrayName(u"Textthetamin"_s, j));
            Textthetamax[j] = kit::textBox(group, kit::arrayName(u"Textthetamax"_s, j));
            for (QLineEdit* box : {Textthetamin[j], Textthetamax[j]}) box->setFixedWidth(kit::charWidth(box, 3));
            grid->addWidget(Check1[j], row, 0);
            grid->addWidget(Textthetamin[j], row, 1);
            grid->addWidget(Textthetamax[j], row, 2);
        }
        // An empty stretching row below the last row keeps the rows packed at the top when the
        // columns differ in length.
        grid->setRowStretch(grid->rowCount(), 1);
        auto* column = new QVBoxLayout;
        column->addLayout(grid);
        column->addStretch(1);
        columns->addLayout(column);
    }
    layout->addLayout(columns, 1);

    CommandOverlaps = kit::button(group, u"CommandOverlaps"_s, u"Overlaps"_s);
    CommandOverlaps->setMinimumWidth(kit::charWidth(CommandOverlaps, 8));
    auto* overlapsRow = new QHBoxLayout;
    overlapsRow->addStretch(1);
    overlapsRow->addWidget(CommandOverlaps);
    layout->addLayout(overlapsRow);
    return group;
}

void FormDOSA::setOverlapped(int j, bool overlapped) {
    // The overlap state is kept only in the caption's underline: the font is copied, changed and
    // set back, and isOverlapped reads it again. at() throws for j outside the array.
    QFont font = Check1.at(j)->font();
    font.setUnderline(overlapped);
    Check1.at(j)->setFont(font);
}

bool FormDOSA::isOverlapped(int j) const { return Check1.at(j)->font().underline(); }

void FormDOSA::wireEvents() {
    for (QCheckBox* check : Check1) {
        connect(check, &QCheckBox::toggled, this, [this](bool checked) {
            // The count is kept by stepping the displayed number on each toggle, starting from 0
            // when the box is empty. Any change to a check box moves it, including a change made
            // by code.
            const int used = TextSelectedPoleFigures->text().toInt() + (checked ? 1 : -1);
            TextSelectedPoleFigures->setText(QString::number(used));
        });
    }
}

}  // namespace quindol
