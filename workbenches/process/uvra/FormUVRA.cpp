/*
 * Builds the UVRA form. The ODF input frame is on top. Below it, on the left, are the
 * sample-sphere list and the Euler convention and section type lists; on the right are the centre
 * and surface points, three angle boxes each. The command buttons come last. The object names must
 * match the ones ModuleUVRA looks up, for instance the six names in its kAngleBoxes and
 * ComboEuler.
 */
#include "process/uvra/FormUVRA.h"

#include "kit/FormParts.h"
#include "kit/OdfInputFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// A captioned row of drop-down lists: caption label on the left, the list on the right.
void addListRow(QGroupBox* group, QGridLayout* layout, const QString& labelName, const QString& caption,
                const QString& listName) {
    // Each call adds a row below the ones already in the layout, so the order of calls sets the
    // order of rows.
    const int row = layout->rowCount();
    QLabel* text = kit::label(group, labelName, caption);
    QComboBox* list = kit::dropDownList(group, listName);
    // The buddy lets the label's shortcut move focus to its list.
    text->setBuddy(list);
    layout->addWidget(text, row, 0);
    layout->addWidget(list, row, 1);
}

// A point in Euler angles: its caption, then the three angle boxes across the row.
void addPointRow(QGroupBox* group, QGridLayout* layout, int row, const QString& labelName, const QString& caption,
                 const QStringList& boxes) {
    layout->addWidget(kit::label(group, labelName, caption), row, 0);
    for (int n = 0; n < boxes.size(); ++n) {
        QLineEdit* box = kit::textBox(group, boxes.at(n));
        // The boxes are given a fixed width of about seven characters, so the three angles line up
        // in columns.
        box->setFixedWidth(kit::charWidth(box, 7));
        // Column 0 holds the caption, so angle n goes into column n + 1.
        layout->addWidget(box, row, n + 1);
    }
}

}  // namespace

FormUVRA::FormUVRA(const kit::Declaration&)
    : kit::WorkbenchForm({.objectName = u"FormUVRA"_s,
                          .caption = u"UVRA: Calculates orientation volume of components"_s,
                          .helpContext = 63}) {
    // This frame holds only the list, with no label.
    QGroupBox* sample = kit::frame(this, u"Frame1"_s, u"Sample Symm. Equivalent Spheres?"_s);
    (new QVBoxLayout(sample))->addWidget(kit::dropDownList(sample, u"ComboSample"_s));

    QGroupBox* conventions = kit::frame(this, u"Frame5"_s, u"Angle and section conventions to define components"_s);
    auto* conventionRows = new QGridLayout(conventions);
    addListRow(conventions, conventionRows, u"Label6"_s, u"Euler Convention"_s, u"ComboEuler"_s);
    addListRow(conventions, conventionRows, u"Label10"_s, u"Section Type "_s, u"ComboSectionType"_s);

    QGroupBox* angles = kit::frame(this, u"Frame2"_s, u"Euler angles to define spherical component"_s);
    auto* angleRows = new QGridLayout(angles);
    // Row 0 is the centre and row 1 a point on the surface. Their boxes, in order, are the six
    // names ModuleUVRA checks before saving.
    addPointRow(angles, angleRows, 0, u"Label1"_s, u"Center of component"_s,
                {u"TextAlpha0"_s, u"TextBeta0"_s, u"TextGamma0"_s});
    addPointRow(angles, angleRows, 1, u"Label4"_s, u"Surface of component"_s,
                {u"TextAlphaR"_s, u"TextBetaR"_s, u"TextGammaR"_s});

    auto* lists = new QVBoxLayout;
    lists->addWidget(sample);
    lists->addWidget(conventions);
    auto* right = new QVBoxLayout;
    right->addWidget(angles);
    right->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(lists);
    middle->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    // No lattice frame is added; UVRA's lattice is only written to its settings file.
    layout->addWidget(kit::odfInputFrame(this, {.caption = u"File Selection (ODF File always alpha-beta gamma, 5 degrees)"_s}));
    layout->addLayout(middle);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    // Called after every control is in place.
    finishLoad();
}

}  // namespace quindol
