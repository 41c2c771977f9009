#pragma once

#include "forms/KeyFilters.h"
#include "forms/NotationSwitch.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quindol::kit {

// Controls of a form are found by their objectName, which is the control's name in the text.
// Control arrays: element j of the array "Check1" is named "Check1_0" .. "Check1_41" (j from 0,
// as the arrays count).
QString arrayName(const QString& array, int index);

// Single controls, named and captioned.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption);
QLabel* label(QWidget* parent, const QString& name, const QString& caption);
QLineEdit* textBox(QWidget* parent, const QString& name);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);

// Width that holds `chars` digits in the widget's font, with room for its frame.
int charWidth(const QWidget* widget, int chars);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption = {});
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption);
QComboBox* dropDownList(QWidget* parent, const QString& name);

// A text box with its caption: "caption [box]" in one row of `layout`, from `column` on.
// `labelName` may be empty for labels the text does not name.
QLineEdit* labelledBox(QWidget* parent, QGridLayout* layout, int row, int column,
                       const QString& labelName, const QString& caption, const QString& boxName);

// A frame of text boxes stacked in rows, each with its caption on the left, as parameter frames
// have them. `box`, when given, receives the created text box.
struct FrameBox {
    QString name;
    QString caption;
    QLineEdit** box = nullptr;
};
QGroupBox* boxColumnFrame(QWidget* parent, const QString& frameName, const QString& caption,
                          const QList<FrameBox>& boxes, int boxChars = 8);

// The frame of a data file: title label and box, file label and box (disabled: only the
// chooser changes it), and the Change File button. Names as FormDOSA has them by default.
struct DataFileFrame {
    QString frameName = QStringLiteral("Frame4");
    QString caption;                                    // "Pole Figure Input File "
    QString titleLabel = QStringLiteral("Label2");
    QString titleCaption = QStringLiteral("Title");
    QString fileLabel = QStringLiteral("Label3");
    QString fileCaption;                                // "File [.XPE]"
    QString titleBox = QStringLiteral("TextTitle");
    QString fileBox = QStringLiteral("TextDataFile");
    QString changeButton = QStringLiteral("CommandChangeFile");
};
QGroupBox* dataFileFrame(QWidget* parent, const DataFileFrame& parts);

// The symmetry frame: ComboCrystalSymmetry, the option buttons OptionInternational and
// OptionSchoenflies, and either ComboSampleSymmetry or a label that states the sample symmetry
// (FormDOSA: Label11 "No sample symmetry assumed").
struct SymmetryFrame {
    QString frameName = QStringLiteral("Frame1");
    QString caption = QStringLiteral("Crystal Symmetry");
    bool sampleCombo = false;
    QString sampleLabel;      // object name of the fixed label, when there is no sample combo
    QString sampleCaption;    // its text
};
QGroupBox* symmetryFrame(QWidget* parent, const SymmetryFrame& parts);

// The lattice frame: TextA, TextB, TextC labelled "a", "b", "c" with "(c / a)" under c, and
// TextAlpha, TextBeta, TextGamma labelled with the Greek letters.
QGroupBox* latticeFrame(QWidget* parent, const QString& frameName,
                        const QString& caption = QStringLiteral("Lattice Parameters"));

// Wires both frames of `form` as every workbench has them: a change of the crystal symmetry
// applies MiscLatticeDefaults, the option buttons reload the lists (keeping the position or not),
// the lattice boxes get their key filter and leave checks, and International is selected.
void wireSymmetryAndLattice(QWidget* form, KeepSelection keep, KeyFilter latticeKeys = KeyFilter::Real);

// Puts the International list into ComboCrystalSymmetry (the step of a Load that prepares the
// form's option lists) and selects `crystalSymmetry` - 1 when it is a valid code. Sets ErrorFlag.
void loadCrystalList(QWidget* form);
void selectCrystalSymmetry(QWidget* form, int crystalSymmetry);

}  // namespace quindol::kit
