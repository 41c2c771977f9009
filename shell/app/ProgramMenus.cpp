/*
 * Builds the program menus from constant entry tables. Each entry becomes a QAction named by its
 * control string, and a workbench entry carries its program code as action data.
 * refreshWorkbenchEntries reads that data to enable an entry only while the catalog has a loader
 * for its code, once when the menu is built and again each time it is about to show. A workbench
 * entry runs its loader and then repaints the main window; a user entry runs a batch file instead.
 */
#include "app/ProgramMenus.h"

#include "app/FormQUINDOL.h"
#include "app/WorkbenchCatalog.h"
#include "core/run/RunProtocol.h"

#include <QAction>
#include <QMenu>
#include <span>

namespace quindol {

namespace {

// Selects how addEntry wires an entry: a workbench loader, a user batch with or without a repaint
// of the main window afterwards, or a plain separator.
enum class EntryKind { Workbench, UserBatch, UserBatchNoRepaint, Separator };

// One menu line; separators use the three-field form, which leaves target empty.
struct MenuEntry {
    const char* control;
    const char* caption;
    EntryKind kind;
    const char* target = "";  // program code, or the name of the user batch file
};

// Table order is menu order; control names become object names, and the & in a caption marks its
// mnemonic key.
constexpr MenuEntry kAcquire[] = {
    {"MenuAcquireZARN", "&ZARN (creates hexagonal grid file)", EntryKind::Workbench, "ZARN"},
    {"MenuAcquireTEPA", "&TEPA (correction of pole figure data)", EntryKind::Workbench, "TEPA"},
    {"MenuAcquireBULM", "&BULM (theoretical correction curves)", EntryKind::Workbench, "BULM"},
    {"MenuAcquireZORV", "Z&ORV (rotate hexagonal grid data)", EntryKind::Workbench, "ZORV"},
    {"MenuAcquireKADO", "K&ADO (creates pole figures from FIT2D data)", EntryKind::Workbench, "KADO"},
    {"MenuAcquireLUNT", "&LUNT (correction of alpha-beta scans)", EntryKind::Workbench, "LUNT"},
    {"MenuAcquireGORM", "&GORM (d-spacing to theta)", EntryKind::Workbench, "GORM"},
    {"MenuAcquireUser1", "&USER1 (user defined)", EntryKind::UserBatch, "USER11"},
    {"MenuAcquireIMPO", "&Import (EBSD maps, diffractometer pole figures)", EntryKind::Workbench, "IMPO"},
};

// The separator entry makes a line with no action; USER2 is the only entry whose batch run is not
// followed by a repaint.
constexpr MenuEntry kProcess[] = {
    {"MenuProcessPELK", "&PELK (evaluates determinacy of ODF)", EntryKind::Workbench, "PELK"},
    {"MenuProcessDOSA", "&DOSA (calculate ODF from p.f.)", EntryKind::Workbench, "DOSA"},
    {"MenuProcessRUBE", "&RUBE (calculate inverse p.f. from ODF)", EntryKind::Workbench, "RUBE"},
    {"MenuProcessNOVE", "&NOVE (calculate p.f. from ODF)", EntryKind::Workbench, "NOVE"},
    {"MenuProcessVATI", "&VATI (smooth ODF)", EntryKind::Workbench, "VATI"},
    {"MenuProcessUVRA", "UVRA (ODF component volume)", EntryKind::Workbench, "UVRA"},
    {"MenuProcessDrav", "&DRAV (tensor properties) ", EntryKind::Workbench, "DRAV"},
    {"MenuProcessKUPA", "&KUPA (velocity surfaces)", EntryKind::Workbench, "KUPA"},
    {"MenuProcessSeparator", "-", EntryKind::Separator},
    {"MenuProcessRUNI", "RUN&I (p.f. from standard Gaussians)", EntryKind::Workbench, "RUNI"},
    {"MenuProcessPAXE", "PA&XE (ODF from standard Gaussians)", EntryKind::Workbench, "PAXE"},
    {"MenuProcessZUDE", "ZUD&E (ODF from single orientations)", EntryKind::Workbench, "ZUDE"},
    {"MenuProcessSAVU", "&SAVU (misorientations)", EntryKind::Workbench, "SAVU"},
    {"MenuProcessTIRK", "&TIRK (ODF weighted single orientations)", EntryKind::Workbench, "TIRK"},
    {"MenuProcessUSER2", "&USER2 (user defined process)", EntryKind::UserBatchNoRepaint, "USER21"},
};

constexpr MenuEntry kHarmonic[] = {
    {"MenuHarmonicFOBE", "FOBE (calculates coefficients from ODF)", EntryKind::Workbench, "FOBE"},
    {"MenuHarmonicJEMA", "JEMA (ODF or MDF from coefficients)", EntryKind::Workbench, "JEMA"},
    {"MenuHarmonicNURI", "NURI (Pole figures from coefficients)", EntryKind::Workbench, "NURI"},
    {"MenuHarmonicVOKE", "VOKE (Inverse pole figures from coeff.)", EntryKind::Workbench, "VOKE"},
    {"MenuHarmonicKESA", "KESA (Coeff. from indiv. orientations)", EntryKind::Workbench, "KESA"},
    {"MenuHarmonicBIVA", "BIVA(Rotate ODF coefficients)", EntryKind::Workbench, "BIVA"},
};

constexpr MenuEntry kConvert[] = {
    {"MenuConvertROVA", "&ROVA (converts standard binary ODFs)", EntryKind::Workbench, "ROVA"},
    {"MenuConvertDUMK", "DUMK (prepare binary file from STD)", EntryKind::Workbench, "DUMK"},
    {"MenuConvertWEDR", "WE&DR (converts pole figures)", EntryKind::Workbench, "WEDR"},
    {"MenuConvertPEDU", "PE&DU(converts XPX to DOSA input)", EntryKind::Workbench, "PEDU"},
    {"MenuConvertMUTA", "M&UTA (convert standard ODF)", EntryKind::Workbench, "MUTA"},
    {"MenuConvertTEVI", "TEVI(convert Macintosh/Unix data)", EntryKind::Workbench, "TEVI"},
    {"MenuConvertQIMB", "&QIMB (hkl-uvw from Euler angles)", EntryKind::Workbench, "QIMB"},
    {"MenuConvertUSER4", "&USER4 (user defined)", EntryKind::UserBatch, "USER41"},
};

constexpr MenuEntry kDisplay[] = {
    {"MenuDisplayBAFE", "&BAFE (contour plot of 12 p.f. or ODF)  ", EntryKind::Workbench, "BAFE"},
    {"MenuDisplayDRUL", "DR&UL (contour plot of 16 p.f. or ODF)", EntryKind::Workbench, "DRUL"},
    {"MenuDisplayGAMO", "&GAMO (single orientation plot)", EntryKind::Workbench, "GAMO"},
    {"MenuDisplaySUBE", "&SUBE (square ODF plot)", EntryKind::Workbench, "SUBE"},
    {"MenuDisplayUSER5", "&USER5 (user defined)", EntryKind::UserBatch, "USER51"},
};

// Looks the loader up again at click time and does nothing when the code has none.
void openWorkbench(FormQUINDOL& window, const QString& code) {
    const WorkbenchLoader load = workbenchLoader(code);
    if (!load) return;
    load();  // shows the workbench modally and returns when it is closed
    // update() schedules a repaint of the main window rather than painting at once.
    window.update();
}

// Returns the new action or separator; every kind gets the entry's control string as its object
// name, so it can be found by name.
QAction* addEntry(FormQUINDOL& window, QMenu& menu, const MenuEntry& entry) {
    if (entry.kind == EntryKind::Separator) {
        QAction* separator = menu.addSeparator();
        separator->setObjectName(QLatin1String(entry.control));
        return separator;
    }
    QAction* action = menu.addAction(QString::fromLatin1(entry.caption));
    action->setObjectName(QLatin1String(entry.control));
    // The lambdas capture the code by value and the window by pointer, so they outlive this frame;
    // with owner as the connection context, they are dropped when the window is destroyed.
    const QString target = QString::fromLatin1(entry.target);
    FormQUINDOL* owner = &window;
    switch (entry.kind) {
    case EntryKind::Workbench:
        // Only workbench actions get data, which is how refreshWorkbenchEntries tells them apart
        // from user and separator entries.
        action->setData(target);
        QObject::connect(action, &QAction::triggered, owner,
                         [owner, target] { openWorkbench(*owner, target); });
        break;
    case EntryKind::UserBatch:
        QObject::connect(action, &QAction::triggered, owner, [owner, target] {
            MiscRunBatch(target);
            owner->update();
        });
        break;
    case EntryKind::UserBatchNoRepaint:
        // Still connected with owner as context, so it goes with the window although it never uses
        // it.
        QObject::connect(action, &QAction::triggered, owner, [target] { MiscRunBatch(target); });
        break;
    // Unreachable: separators returned earlier.
    case EntryKind::Separator: break;
    }
    return action;
}

// Workbench entries follow the catalog: enabled exactly when their workbench exists.
void refreshWorkbenchEntries(QMenu& menu) {
    // Calls workbenchLoader only to test whether a loader exists; nothing is run here.
    for (QAction* action : menu.actions()) {
        const QString code = action->data().toString();
        if (!code.isEmpty()) action->setEnabled(static_cast<bool>(workbenchLoader(code)));
    }
}

// The aboutToShow connection re-checks entries each time the menu opens, so catalog changes after
// start-up show without a rebuild.
void buildMenu(FormQUINDOL& window, QMenu& menu, std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) addEntry(window, menu, entry);
    refreshWorkbenchEntries(menu);
    // The lambda captures the menu by reference; with the menu as its context, it never runs after
    // the menu is destroyed.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] { refreshWorkbenchEntries(menu); });
}

}  // namespace

// Each builder passes its table, which converts to a span over all of its entries.
void buildAcquireMenu(FormQUINDOL& window, QMenu& menu) { buildMenu(window, menu, kAcquire); }
void buildProcessMenu(FormQUINDOL& window, QMenu& menu) { buildMenu(window, menu, kProcess); }
void buildHarmonicMenu(FormQUINDOL& window, QMenu& menu) { buildMenu(window, menu, kHarmonic); }
void buildConvertMenu(FormQUINDOL& window, QMenu& menu) { buildMenu(window, menu, kConvert); }
void buildDisplayMenu(FormQUINDOL& window, QMenu& menu) { buildMenu(window, menu, kDisplay); }

}  // namespace quindol
