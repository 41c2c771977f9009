#pragma once

// The ODF/MDF symmetry choice of the workbenches on individual orientations (KESA, ZUDE):
//
//   TabOdfMdf  "ODF File" | "MDF File"
//   <frame> (caption)  OptionInternational "International"   OptionSchoenflies "Schoenflies"
//                      Label1ODF "Crystal Symmetry" / Label1MDF "1st Crystal Symmetry"   ComboCrystalSymmetry
//                      Label2ODF "Sample Symmetry"  / Label2MDF "2nd Crystal Symmetry"   ComboSampleSymmetry
//                      [CheckTrans, its caption following the mode]
//
// MDF mode is on while the second tab is selected: the MDF labels show and the second list holds
// crystal symmetries. A tab switch refills the second list (international names) and selects the
// first crystal symmetry; the notation buttons refill both lists. A refill applies no lattice
// rules, a pick in the crystal list does (MiscLatticeDefaults on the form). The lists are filled
// with the international names when the frame is built.

#include <QString>

class QGroupBox;
class QTabBar;
class QWidget;

namespace quindol::kit {

struct OdfMdfTabFrame {
    QString frameName = QStringLiteral("Frame1");
    QString caption = QStringLiteral("Crystal and \"Sample\" Symmetry");
    bool transposeBox = false;  // CheckTrans "Transpose ..." in the last row
};

struct OdfMdfTabs {
    QTabBar* tabs;     // laid out directly above the frame
    QGroupBox* frame;
};
// `form` is the workbench form, whose lattice boxes a pick in the crystal list sets.
OdfMdfTabs odfMdfTabFrame(QWidget* form, const OdfMdfTabFrame& parts = {});

// MDF mode: the form's TabOdfMdf has its second tab selected.
bool isMdfMode(const QWidget* form);

}  // namespace quindol::kit
