#pragma once

#include "kit/WorkbenchForm.h"
#include "odf/component_files/ComponentEditorTable.h"

class QComboBox;
class QTableWidget;

namespace quindol {

// "Create New Component File" (FormLOBYN) and "Create New Fiber Component File" (Formmerak):
// the new file's title and path, lattice, symmetry, the global parameters and the component
// table GridComponent with its cell editor TextComponent.
class FormComponentEditor final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormComponentEditor(ComponentEditorKind kind);

    QTableWidget* GridComponent = nullptr;
    QComboBox* ComboEuler = nullptr;
};

}  // namespace quindol
