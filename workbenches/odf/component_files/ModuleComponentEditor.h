#pragma once

#include "core/record/DatasetRecord.h"
#include "odf/component_files/ComponentEditorTable.h"
#include "odf/component_files/FormComponentEditor.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace quindol {

// The editor's module: <CODE>Load, Complete, Save and Run over its own record and table. Run
// writes the file itself (no program is started) and hands the record of the new file to the
// forms that show it.
class ComponentEditor {
public:
    explicit ComponentEditor(ComponentEditorKind kind);

    const ComponentEditorTable& table() const { return table_; }
    DatasetRecord& record() { return record_; }
    const QList<ComponentRow>& components() const { return components_; }
    int eulerConvention() const { return eulerConvention_; }
    FormComponentEditor* loadedForm() const;

    void Load();
    bool Complete() const;  // true when something is missing
    void Save();
    void Run();

    // Called with the new file's record after each successful Run (the calling workbenches
    // show the file).
    void onFileCreated(std::function<void(const DatasetRecord&)> show);

private:
    FormComponentEditor& form();
    void setEulerConvention(int code);

    ComponentEditorKind kind_;
    const ComponentEditorTable& table_;
    DatasetRecord record_;
    QList<ComponentRow> components_;
    int eulerConvention_ = 1;
    QList<std::function<void(const DatasetRecord&)>> shows_;
    QPointer<FormComponentEditor> form_;
};

ComponentEditor& componentEditor(ComponentEditorKind kind);
void LOBYNLoad();
void MERAKLoad();

// "Create ... File" of a calling workbench: the calling form makes room for the editor, the
// editor runs, and the calling form comes back (not modally) with its lattice boxes disabled.
void createFileFrom(kit::WorkbenchForm& caller, ComponentEditorKind kind);

}  // namespace quindol
