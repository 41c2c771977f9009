/*
 * Runs GAMO's hkl dialog. The dialog lives in a static FormSlot built with `wire`. HKLLoad resets
 * the lattice to a cubic 1/1/1 with 90° angles, sets up the grid, starts Timer1 so that the name
 * chooser appears once the dialog is up, and shows it modally. HKLRun copies the name, symmetry,
 * lattice and reflections into the shared GAMO record, writes the file, refreshes the GAMO form
 * and unloads the dialog. createHklFile hides the GAMO form while the dialog is open and shows it
 * again afterwards.
 */
#include "acquire_convert_display/gamo/ModuleHKL.h"

#include "acquire_convert_display/gamo/HklFile.h"
#include "acquire_convert_display/gamo/ModuleGAMO.h"
#include "app/MiscMessage.h"
#include "core/ShellState.h"
#include "forms/EditGrid.h"
#include "forms/FileChoosers.h"
#include "forms/LatticeFields.h"
#include "forms/SelectOnFocus.h"
#include "kit/Commands.h"
#include "kit/FormParts.h"
#include "kit/ModalDisplay.h"
#include "kit/Params.h"
#include "kit/Workbench.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// ErrorFlag is reset at the start of each entry point, so this tests only the current call.
bool failed() { return shell().ErrorFlag != 0; }

constexpr int kCubic = 7;  // list position 6

void askForFileName(FormHKL& f) {
    MiscNewFile(u"HKL"_s, u".hkl"_s, f.findChild<QLineEdit*>(u"TextHKLfilename"_s));
}

void wire(FormHKL& f) {
    kit::wireCommands(f, {.run = HKLRun, .helpContext = 70});
    kit::wireSymmetryAndLattice(&f, KeepSelection::Yes);
    QObject::connect(f.findChild<QPushButton*>(u"Command2"_s), &QPushButton::clicked, &f, [&f] { askForFileName(f); });
    QObject::connect(f.findChild<QPushButton*>(u"Command1"_s), &QPushButton::clicked, &f,
                     [&f] { EditGridClear(f.GridHKL); });
    QObject::connect(f.Timer1, &QTimer::timeout, &f, [&f] {
        f.Timer1->stop();
        askForFileName(f);
    });
    installSelectOnFocusEverywhere(&f);
}

kit::FormSlot<FormHKL>& dialog() {
    // A function-local static: one slot for the program, created on the first call.
    static kit::FormSlot<FormHKL> slot(wire);
    return slot;
}

// The counted reflections of the grid into the record's rows 1 to 25: a row counts when its h,
// k and l are not all 0. Throws on a value that does not fit.
int readHklRows(const FormHKL& f, DatasetRecord& r) {
    // The grid is read into a scratch record, so a failed read throws before r's reflections
    // change. Rows above kRows in r are never touched.
    DatasetRecord grid;
    if (const QString error = kit::readReflections(f.GridHKL, grid); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
    int counted = 0;
    for (int i = 1; i <= FormHKL::kRows; ++i) {
        r.H[i] = grid.H[i];
        r.K[i] = grid.K[i];
        r.L[i] = grid.L[i];
        if (!kit::isEmptyReflection(r, i)) ++counted;
    }
    return counted;
}

}  // namespace

FormHKL* loadedHklDialog() { return dialog().loaded(); }

void HKLLoad() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"HKLLoad"_s, [] {
        FormHKL& f = dialog().get();
        // The first three lattice boxes (the lengths) get 1 and the rest (the angles) get 90.
        for (const QString& name : latticeBoxNames().mid(0, 3)) f.findChild<QLineEdit*>(name)->setText(u"1"_s);
        for (const QString& name : latticeBoxNames().mid(3)) f.findChild<QLineEdit*>(name)->setText(u"90"_s);
        kit::setUpReflectionGrid(f.GridHKL, hklGridShape());
        kit::loadCrystalList(&f);
        kit::selectCrystalSymmetry(&f, kCubic);
        // The timer fires 100 ms later, after showModal below has started, so the file chooser
        // opens over the visible dialog.
        f.Timer1->start();
    });
    if (failed()) return;
    kit::showModal(dialog().get());
}

void HKLRun() {
    shell().ErrorFlag = 0;
    FormHKL* f = dialog().loaded();
    if (!f) return;
    const QString fileName = f->findChild<QLineEdit*>(u"TextHKLfilename"_s)->text().trimmed();
    // With no name, only a message is shown; the record is left unchanged.
    if (fileName.isEmpty()) return MiscMessage(u"Error : You must specify the filename"_s, nullptr);

    DatasetRecord& r = gamoModule().record();
    // listed starts true, so a throw before the count does not also report "no HKL". The failed()
    // check returns first in that case.
    bool listed = true;
    kit::trapErrors(
        u"HKLRun"_s,
        [&] {
            r.DataFile2 = fileName;
            // The combo index is 0-based and the stored code is 1-based.
            r.CrystalSymmetry = f->findChild<QComboBox*>(u"ComboCrystalSymmetry"_s)->currentIndex() + 1;
            if (const QString error = kit::readParams(f, r, kit::latticeParams()); !error.isEmpty())
                throw std::runtime_error(error.toStdString());
            listed = readHklRows(*f, r) > 0;
            // With no reflection, nothing is written. DataFile2, the symmetry and the lattice are
            // already in the record at this point.
            if (!listed) return;
            if (const QString error = writeHklFile(fileName, r, FormHKL::kRows); !error.isEmpty())
                throw std::runtime_error(error.toStdString());
        },
        MsgIcon::Critical, kit::TrapBeep::Yes);
    if (failed()) return;
    if (!listed) return MiscMessage(u"Error : You must specify at least one HKL to calculate"_s, nullptr);
    // The dialog closes only when GAMO could read the new file back; otherwise it stays open after
    // the warning.
    if (GAMOrefresh(fileName)) dialog().unload();
}

void createHklFile(kit::WorkbenchForm& gamo) {
    // The QPointer becomes null if the GAMO form is destroyed while the modal dialog runs, so the
    // form is shown again only when it still exists.
    QPointer<kit::WorkbenchForm> form(&gamo);
    dialog().get();
    gamo.hide();  // ends the form's modal display while the dialog is open
    HKLLoad();
    // The form comes back even when the dialog could not load, so it is not lost.
    if (form) form->showModeless();
}

}  // namespace quindol
