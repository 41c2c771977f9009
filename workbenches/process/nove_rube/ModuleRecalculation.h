#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/ConfigLines.h"
#include "process/nove_rube/RecalculationTable.h"

#include <QString>

namespace quindol {

class FormRecalculation;

// ModuleNOVE and ModuleRUBE: the procedures of the two workbenches, written once. Each module
// owns its record for the whole run of Quinwork (Load reinitialises it) and its form, loaded on
// first use. Error boxes and messages carry the twin's code: "NOVEReadCFG", "RUBERun", ...
class RecalculationModule {
public:
    virtual ~RecalculationModule() = default;
    RecalculationModule(const RecalculationModule&) = delete;
    RecalculationModule& operator=(const RecalculationModule&) = delete;

    const RecalculationTable& table() const { return table_; }
    DatasetRecord& record() { return record_; }
    virtual FormRecalculation& form() = 0;            // loads it when needed
    virtual FormRecalculation* loadedForm() const = 0;  // nullptr when not loaded

    // The lines of <CODE>.CFG, read and written from this one description.
    void describeCfg(kit::ConfigLines& cfg);

    void Load();
    void ReadCFG();
    void Default();
    void refresh(const QString& path);
    void Update();
    void Save();
    void Run();

protected:
    explicit RecalculationModule(Twin twin);

private:
    void warnReadCFG(const QString& text, bool resetPointer);

    const RecalculationTable& table_;
    DatasetRecord record_;
};

RecalculationModule& recalculationModule(Twin twin);
RecalculationModule& ModuleNOVE();
RecalculationModule& ModuleRUBE();

// The menu entries.
void NOVELoad();
void RUBELoad();

}  // namespace quindol
