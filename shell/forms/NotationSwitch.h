#pragma once

class QComboBox;
class QWidget;

namespace quindol {

enum class Notation { International = 0, Schoenflies = 1 };
enum class KeepSelection { No, Yes };

// Reloads the crystal list (and, when given, the sample list) in `notation`. With
// KeepSelection::Yes the crystal list's position is selected again after a successful reload;
// otherwise both lists go back to their first entries.
void MiscSwitchNotation(Notation notation, QComboBox* crystal, QComboBox* sample,
                        KeepSelection keep);

// Wires `OptionInternational` and `OptionSchoenflies` of `form` to reload
// `ComboCrystalSymmetry` and, when the form has one, `ComboSampleSymmetry`.
void connectNotationSwitch(QWidget* form, KeepSelection keep);

}  // namespace quindol
