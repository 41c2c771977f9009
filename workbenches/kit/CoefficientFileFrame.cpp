/*
 * Builds and fills the coefficient-file frame of the harmonic workbenches and describes the shared
 * head of their configuration files. The frame is the ODF input frame with its information box
 * retitled and relabelled. showCoefficientFileFrame fills its boxes from the record after a file
 * is read. describeCoefficientHeader serves both reading and writing through ConfigLines. The
 * checks guard the symmetry codes on reading and the chosen degree on saving.
 */
#include "kit/CoefficientFileFrame.h"

#include "core/ShellState.h"
#include "core/readers/Readers.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"
#include "kit/OdfInputFrame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// A box or label absent from the form is passed over without error.
void setBox(const QWidget* form, const QString& name, const QString& text) {
    if (auto* box = form->findChild<QLineEdit*>(name)) box->setText(text);
}

void setLabel(const QWidget* frame, const QString& name, const QString& text) {
    if (auto* shown = frame->findChild<QLabel*>(name)) shown->setText(text);
}

}  // namespace

QGroupBox* coefficientFileFrame(QWidget* parent, const CoefficientFileFrame& parts) {
    QGroupBox* group = odfInputFrame(parent, {.caption = parts.caption, .fileCaption = parts.fileCaption});
    if (auto* info = group->findChild<QGroupBox*>(u"FrameInfo"_s)) info->setTitle(u"Information on Coefficient File "_s);
    setLabel(group, u"Info1"_s, parts.sampleCaption);
    setLabel(group, u"Info3"_s, u"Gauss Width"_s);
    return group;
}

void addOdfMdfCoefficientFrame(QWidget* parent, QBoxLayout* layout) {
    layout->addWidget(label(parent, u"LabelKinds"_s,
                            u"Coefficient file for ODF (fn.HCO,HOD) correlated (fn.HCC) or uncorrelated (fn.HCU) MDF:"_s));
    layout->addWidget(coefficientFileFrame(parent, {.sampleCaption = u"\"Sample\" Symmetry Code"_s}));
}

void addDegreeRow(QWidget* parent, QGridLayout* layout, int row, const QString& caption) {
    layout->addWidget(label(parent, u"LabelLmax"_s, caption), row, 0);
    // TextLold only displays the file's highest degree, hence read-only. Both boxes are four
    // characters wide, and column 3 stretches to keep them at the left.
    QLineEdit* old = textBox(parent, u"TextLold"_s);
    old->setReadOnly(true);
    old->setFixedWidth(charWidth(old, 4));
    QLineEdit* lmax = textBox(parent, u"TextLmax"_s);
    lmax->setFixedWidth(charWidth(lmax, 4));
    layout->addWidget(old, row, 1);
    layout->addWidget(lmax, row, 2);
    layout->setColumnStretch(3, 1);
}

DataFileKind coefficientFile(const QString& typeWord, const QString& pattern, const QString& demoFile) {
    return {demoFile, ReadCoefficientHeader, typeWord, pattern, /*rereadByReadCFG=*/false};
}

void showCoefficientFileFrame(QWidget* form, const DatasetRecord& record) {
    setBox(form, u"TextInfo3"_s, boxText(record.GaussWidth));
    setBox(form, u"TextInfo4"_s, boxText(record.OdIndex));
    setBox(form, u"TextLold"_s, boxText(record.FileLmax));
    setBox(form, u"TextLmax"_s, boxText(record.FileLmax));
}

void describeCoefficientHeader(ConfigLines& cfg, DatasetRecord& r, const CoefficientLine3& line3) {
    cfg.header();
    cfg.line(r.Title);
    // Reading passes over the input copy and leaves r.DataFile as it was; writing never changes
    // it.
    if (!line3.inputCopy.isEmpty()) {
        cfg.writtenOnly(line3.inputCopy);
    } else if (!line3.readAs.isEmpty()) {
        cfg.writtenOnly(r.DataFile);
        // The assignment follows the skip and runs only when reading, so writing keeps the
        // record's own path.
        if (cfg.isReading()) r.DataFile = workPath(line3.readAs);
    } else {
        cfg.line(r.DataFile);
    }
    cfg.line(r.CrystalSymmetry, r.SampleSymmetry);
    cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.line(r.GaussWidth, r.OdIndex, r.OdSpare2, r.FileLmax);
}

Checks symmetryReadChecks() {
    // A crystal code outside 1 to 11 reports its value after " = ". The sample message has no " =
    // ", so its value is not shown.
    return {{&DatasetRecord::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
            {&DatasetRecord::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s}};
}

Check degreeWithinFileCheck() {
    // A predicate replaces the range because the upper bound is the file's own degree. With
    // FileLmax 32, an Lmax of 34 or -1 fails and 0 to 32 pass.
    return {.field = &DatasetRecord::Lmax,
            .message = u"L max is out of Range"_s,
            .fails = [](const DatasetRecord& r) { return r.Lmax > r.FileLmax || r.Lmax < 0; }};
}

}  // namespace quindol::kit
