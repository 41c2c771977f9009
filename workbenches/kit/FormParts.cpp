#include "kit/FormParts.h"

#include "core/ShellState.h"
#include "forms/FieldChecks.h"
#include "forms/LatticeFields.h"
#include "forms/OptionLists.h"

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
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

template <class Control>
Control* named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

}  // namespace

QString arrayName(const QString& array, int index) { return array + u'_' + QString::number(index); }

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QGroupBox(caption, parent), name);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

QLineEdit* textBox(QWidget* parent, const QString& name) { return named(new QLineEdit(parent), name); }

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* push = named(new QPushButton(caption, parent), name);
    push->setAutoDefault(false);  // only the form's default button answers Enter
    return push;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QCheckBox(caption, parent), name);
}

QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QRadioButton(caption, parent), name);
}

QComboBox* dropDownList(QWidget* parent, const QString& name) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(false);
    return combo;
}

QLineEdit* labelledBox(QWidget* parent, QGridLayout* layout, int row, int column,
                       const QString& labelName, const QString& caption, const QString& boxName) {
    QLabel* text = label(parent, labelName, caption);
    QLineEdit* box = textBox(parent, boxName);
    text->setBuddy(box);
    layout->addWidget(text, row, column);
    layout->addWidget(box, row, column + 1);
    return box;
}

QGroupBox* boxColumnFrame(QWidget* parent, const QString& frameName, const QString& caption,
                          const QList<FrameBox>& boxes, int boxChars) {
    QGroupBox* group = frame(parent, frameName, caption);
    auto* layout = new QGridLayout(group);
    int row = 0;
    for (const FrameBox& entry : boxes) {
        QLineEdit* box = labelledBox(group, layout, row++, 0, QString(), entry.caption, entry.name);
        box->setMaximumWidth(charWidth(box, boxChars));
        if (entry.box) *entry.box = box;
    }
    return group;
}

QGroupBox* dataFileFrame(QWidget* parent, const DataFileFrame& parts) {
    QGroupBox* group = frame(parent, parts.frameName, parts.caption);
    auto* layout = new QGridLayout(group);
    QLineEdit* title =
        labelledBox(group, layout, 0, 0, parts.titleLabel, parts.titleCaption, parts.titleBox);
    title->setMinimumWidth(title->fontMetrics().horizontalAdvance(QString(60, u'M')) / 2);
    QLineEdit* file = labelledBox(group, layout, 1, 0, parts.fileLabel, parts.fileCaption, parts.fileBox);
    file->setEnabled(false);
    layout->addWidget(button(group, parts.changeButton, u"Change File"_s), 1, 2);
    layout->setColumnStretch(1, 1);
    return group;
}

QGroupBox* symmetryFrame(QWidget* parent, const SymmetryFrame& parts) {
    QGroupBox* group = frame(parent, parts.frameName, parts.caption);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(dropDownList(group, u"ComboCrystalSymmetry"_s));
    auto* notation = new QHBoxLayout;
    notation->addWidget(optionButton(group, u"OptionInternational"_s, u"International"_s));
    notation->addWidget(optionButton(group, u"OptionSchoenflies"_s, u"Schoenflies"_s));
    layout->addLayout(notation);
    if (parts.sampleCombo)
        layout->addWidget(dropDownList(group, u"ComboSampleSymmetry"_s));
    else if (!parts.sampleLabel.isEmpty())
        layout->addWidget(label(group, parts.sampleLabel, parts.sampleCaption));
    return group;
}

QGroupBox* latticeFrame(QWidget* parent, const QString& frameName, const QString& caption) {
    QGroupBox* group = frame(parent, frameName, caption);
    auto* layout = new QGridLayout(group);
    const QStringList names = latticeBoxNames();
    const QStringList captions = {u"a"_s, u"b"_s, u"c"_s, u"\u03b1"_s, u"\u03b2"_s, u"\u03b3"_s};
    for (int i = 0; i < 6; ++i) {
        const int column = (i / 3) * 2;
        QLineEdit* box = labelledBox(group, layout, i % 3, column, QString(), captions.at(i), names.at(i));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(u"00000000"_s) + 12);
    }
    QLabel* ratio = label(group, QString(), u"(c / a)"_s);
    layout->addWidget(ratio, 3, 0, 1, 2, Qt::AlignRight);
    return group;
}

void wireSymmetryAndLattice(QWidget* form, KeepSelection keep, KeyFilter latticeKeys) {
    connectLatticeDefaults(form);
    connectNotationSwitch(form, keep);
    installFieldChecks(form, latticeFieldChecks(latticeKeys));
    if (auto* international = form->findChild<QRadioButton*>(u"OptionInternational"_s)) {
        const QSignalBlocker quiet(international);  // the list is loaded by the workbench's Load
        international->setChecked(true);
    }
}

void loadCrystalList(QWidget* form) {
    auto* combo = form ? form->findChild<QComboBox*>(u"ComboCrystalSymmetry"_s) : nullptr;
    MiscLoadCrystalSymmetryOptions(0, combo);
}

void selectCrystalSymmetry(QWidget* form, int crystalSymmetry) {
    auto* combo = form ? form->findChild<QComboBox*>(u"ComboCrystalSymmetry"_s) : nullptr;
    if (!combo) return;
    if (crystalSymmetry >= 1 && crystalSymmetry <= combo->count()) combo->setCurrentIndex(crystalSymmetry - 1);
    // The combo's Click applies the lattice rules even when the position did not change.
    if (combo->currentIndex() >= 0) MiscLatticeDefaults(form, combo->currentIndex() + 1);
}

int charWidth(const QWidget* widget, int chars) {
    return widget->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12;
}

}  // namespace quindol::kit
