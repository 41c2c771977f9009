/*
 * Builds the input frame for a binary ODF file and moves a dataset record into and out of it. The
 * frame is a data-file frame whose path box is made read-only, with a grid of four read-only
 * header boxes beneath it. showOdfInputFrame fills title and path through the shared parameter
 * bindings and fills the four info boxes directly. readOdfInputFrame reads back only title and
 * path, so the header values never come from the boxes. describeOdfHeader writes the configuration
 * lines, and headerLatticeFrame with showLattice give a read-only lattice frame filled from the
 * same record.
 */
#include "kit/OdfInputFrame.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/LatticeFields.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"
#include "kit/Params.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// One header box: the object name of its label, the label's caption and the object name of the
// box, in the order labelledBox takes them.
struct InfoBox {
    const char16_t* label;
    const char16_t* caption;
    const char16_t* box;
};
// Two rows of two: the symmetry codes, then the header reals.
constexpr InfoBox kInfoBoxes[] = {
    {u"Info1", u"Sample Symmetry Code", u"TextInfo1"},
    {u"Info2", u"Crystal Symmetry Code", u"TextInfo2"},
    {u"Info3", u"OD Max.", u"TextInfo3"},
    {u"Info4", u"OD Index", u"TextInfo4"},
};

// Returns null when the form has no line edit of that name, and setBox then does nothing.
QLineEdit* box(const QWidget* form, const QString& name) { return form->findChild<QLineEdit*>(name); }

void setBox(const QWidget* form, const QString& name, const QString& text) {
    if (QLineEdit* found = box(form, name)) found->setText(text);
}

// Returns the width of `chars` zero digits in the widget's font plus a fixed 12 pixels; the info
// boxes ask for 9 digits.
int charsWide(const QWidget* widget, int chars) {
    return widget->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12;
}

QGroupBox* infoFrame(QWidget* parent) {
    QGroupBox* group = frame(parent, u"FrameInfo"_s, u"Information on Binary File "_s);
    auto* layout = new QGridLayout(group);
    int n = 0;
    for (const InfoBox& info : kInfoBoxes) {
        // For n = 0..3 the boxes land at rows 0, 0, 1, 1 and start columns 0, 3, 0, 3; for
        // example, n = 3 gives row 1, column 3, so column 2 stays free as the gap.
        QLineEdit* shown = labelledBox(group, layout, n / 2, (n % 2) * 3, QString::fromUtf16(info.label),
                                       QString::fromUtf16(info.caption), QString::fromUtf16(info.box));
        shown->setReadOnly(true);
        shown->setFixedWidth(charsWide(shown, 9));
        ++n;
    }
    layout->setColumnMinimumWidth(2, layout->horizontalSpacing() * 4);  // between the two pairs
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, 5);  // pairs stay together
    return group;
}

}  // namespace

QGroupBox* odfInputFrame(QWidget* parent, const OdfInputFrame& parts) {
    QGroupBox* group = dataFileFrame(parent, {.caption = parts.caption,
                                              .fileCaption = parts.fileCaption,
                                              .titleBox = parts.titleBox,
                                              .fileBox = parts.fileBox,
                                              .changeButton = parts.changeButton});
    // Read-only rather than disabled: the path stays legible and can be selected and copied.
    QLineEdit* file = group->findChild<QLineEdit*>(parts.fileBox);
    file->setEnabled(true);
    file->setReadOnly(true);
    // The static_cast requires dataFileFrame to give the group a grid layout; the info frame goes
    // on a new last row spanning every column.
    auto* layout = static_cast<QGridLayout*>(group->layout());
    layout->addWidget(infoFrame(group), layout->rowCount(), 0, 1, layout->columnCount());
    return group;
}

namespace {

// Title and path, bound as every text parameter is.
Params titleAndPath(const OdfInputFrame& parts) {
    // Both bindings have an empty caption, and show and read build the same list, so they always
    // touch the same two boxes.
    return {{parts.titleBox, {}, &DatasetRecord::Title}, {parts.fileBox, {}, &DatasetRecord::DataFile}};
}

}  // namespace

void showOdfInputFrame(QWidget* form, const DatasetRecord& record, const OdfInputFrame& parts) {
    showParams(form, record, titleAndPath(parts));
    setBox(form, u"TextInfo1"_s, boxText(record.SampleSymmetry));
    setBox(form, u"TextInfo2"_s, boxText(record.CrystalSymmetry));
    setBox(form, u"TextInfo3"_s, boxText(record.OdMax));
    setBox(form, u"TextInfo4"_s, boxText(record.OdIndex));
}

void readOdfInputFrame(const QWidget* form, DatasetRecord& record, const OdfInputFrame& parts) {
    // A binding is read only when its box exists on the form, so a form without one of the boxes
    // leaves that record field unchanged.
    for (const Param& param : titleAndPath(parts))
        if (box(form, param.control)) readParams(form, record, {param});
}

void describeOdfHeader(ConfigLines& cfg, DatasetRecord& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    // The call order fixes the line order: header, title, path, then the symmetry codes (crystal
    // before sample), the six lattice values and the four header reals.
    cfg.writtenOnly(r.CrystalSymmetry, r.SampleSymmetry);
    cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.writtenOnly(r.OdMax, r.OdSpare1, r.OdIndex, r.OdSpare2);
}

QGroupBox* headerLatticeFrame(QWidget* parent, const QString& caption) {
    QGroupBox* group = latticeFrame(parent, u"Frame6"_s, caption);
    // Every name from latticeBoxNames must exist in the frame, because the result of box() is used
    // without a null check.
    for (const QString& name : latticeBoxNames()) box(group, name)->setReadOnly(true);
    for (QLabel* label : group->findChildren<QLabel*>())
        if (label->text() == u"(c / a)"_s) label->setObjectName(u"Label1"_s);
    return group;
}

void showLattice(QWidget* form, const DatasetRecord& record) {
    // The order must match latticeBoxNames (A, B, C, Alpha, Beta, Gamma), and that list must have
    // no more than these six entries.
    const float values[] = {record.LatticeA,     record.LatticeB,    record.LatticeC,
                            record.LatticeAlpha, record.LatticeBeta, record.LatticeGamma};
    const QStringList names = latticeBoxNames();
    for (int i = 0; i < names.size(); ++i) setBox(form, names.at(i), boxText(values[i]));
}

}  // namespace quindol::kit
