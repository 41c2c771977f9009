// What every workbench does alike, run over a table with one row per workbench: it opens from
// its menu entry with its caption; a missing settings file gives the defaults after the
// warning; an unreadable one is reported before the defaults; Help shows its topic; Close
// unloads the form; Run reports success, an aborted program and a failed one. A workbench's
// own tests then cover only its particulars. Adding a workbench here is one row.
#include "acquire_convert_display/bafe/ModuleBAFE.h"
#include "acquire_convert_display/bulm/ModuleBULM.h"
#include "acquire_convert_display/converters/ModuleConverters.h"
#include "acquire_convert_display/drul/ModuleDRUL.h"
#include "acquire_convert_display/gamo/ModuleGAMO.h"
#include "acquire_convert_display/kado/ModuleKADO.h"
#include "acquire_convert_display/import/ModuleIMPO.h"
#include "acquire_convert_display/lunt/ModuleLUNT.h"
#include "acquire_convert_display/muta/ModuleMUTA.h"
#include "acquire_convert_display/qimb/ModuleQIMB.h"
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "acquire_convert_display/sube/ModuleSUBE.h"
#include "acquire_convert_display/tepa/ModuleTEPA.h"
#include "acquire_convert_display/zarn_zorv/ModuleHexGrid.h"
#include "core/ShellState.h"
#include "harmonic/biva/ModuleBIVA.h"
#include "harmonic/fobe/ModuleFOBE.h"
#include "harmonic/jema/ModuleJEMA.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "harmonic/nuri_voke/ModuleCoefficientFigures.h"
#include "odf/dosa/ModuleDOSA.h"
#include "odf/paxe/ModulePAXE.h"
#include "odf/runi/ModuleRUNI.h"
#include "process/drav/ModuleDRAV.h"
#include "process/kupa/ModuleKUPA.h"
#include "process/nove_rube/ModuleRecalculation.h"
#include "process/orientations/ModuleOrientation.h"
#include "process/orientations/ModuleTIRK.h"
#include "process/pelk/ModulePELK.h"
#include "process/uvra/ModuleUVRA.h"
#include "process/vati/ModuleVATI.h"
#include "forms/GridCells.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// What sets a workbench apart from the common run, each with the usual value as default.
struct RowOptions {
    // A blank-separated list of names, put into CONTRACT_OUTPUTS before Run only when it is not
    // empty.
    QString successOutputs = {};   // the files the succeeding program leaves ($CONTRACT_OUTPUTS)
    bool keepsNoSettings = false;  // never reads its settings file; the run shows its result on the form
    QString runButton = u"CommandRun"_s;
    QString closeButton = u"CommandCancel"_s;
    // Rows that start no program skip the run tests. The number test then counts ErrorFlag 0 after
    // Run as a completed run.
    bool startsProgram = true;     // false: Run prepares the files only (BIVA); no run to report
    bool successNamesFile = true;  // "Calculations on <file> were successful!", else without the file
    bool reportsSuccess = true;    // false: the plot is the result, no box follows a good run
    // When set, a Default box comes before the ReadCFG box as well as after it, and the
    // unreadable-file test drops that first title.
    bool defaultsBeforeReadError = false;  // an unreadable settings file: the defaults come before its box too
    QString reportStart = u"Output files: \n"_s;  // what follows " were successful!\n\n"
    QString failureEnding = u" failed!"_s;          // the end of a failed run's box
    // Boxes listed here are left out of the number test.
    QStringList unread = {};  // boxes open to typing that Save never reads (a count the check boxes keep)
};

struct WorkbenchRow {
    // The prefix of the box titles checked. The tests append "Default", "ReadCFG" or "Run", e.g.
    // "VATIDefault".
    QString code;            // "VATI": <CODE>Default, <CODE>ReadCFG, <CODE>Run
    QString menu;            // the top menu and its entry
    QString entry;
    QString entryCaption;
    QString form;            // object name and caption of the form
    QString formCaption;
    // Split on blanks and installed in WorkDir by SetUp. Rows with an empty value install nothing.
    QString demoFiles;       // installed in WorkDir before each test, separated by blanks
    QString settingsFile;    // read by Load
    int helpContext;         // shown by the Help button
    // The name the program is installed under in WorkDir. The missing-program test deletes the
    // file of this name.
    QString commandWord;
    // OKAY2 for most rows and FIXD for KESA, JEMA, NURI and VOKE. It is empty for BIVA, which
    // starts no program.
    QString successProgram;  // the contract program that stands in for a successful run
    // Called to open the workbench. The wrappers below adapt the loaders that need an argument or
    // an extra file.
    void (*load)();
    RowOptions options = {};
};

// NOVE and RUBE share one recalculation module, told apart by Twin.
void loadNOVE() { recalculationModule(Twin::NOVE).Load(); }
void loadRUBE() { recalculationModule(Twin::RUBE).Load(); }
// JEMA's defaults open DEMO1.HHa, its settings DEMO1.HCa: an installation has both.
void loadJEMA() {
    // Copies DEMO1.HCa from the stage directory so that loading JEMA finds its settings data next
    // to the installed DEMO1.HHa.
    QFile::copy(QStringLiteral(QUINDOL_STAGE_DIR "/DEMO1.HCa"), workPath(u"DEMO1.HCa"_s));
    JEMALoad();
}
void loadDRAV() { DRAVLoad(true); }

// One row per workbench, each run as its own test instance. Rows with particular behaviour set
// only the RowOptions fields that differ from the defaults.
const WorkbenchRow kWorkbenches[] = {
    {u"DOSA"_s, u"MenuProcess"_s, u"MenuProcessDOSA"_s, u"&DOSA (calculate ODF from p.f.)"_s, u"FormDOSA"_s,
     u"DOSA: Calculation of ODF from Pole Figures"_s, u"DEMO1.XPa"_s, u"DOSA.CFG"_s, 35, u"DOSA2"_s, u"OKAY2"_s,
     DOSALoad},
    {u"NOVE"_s, u"MenuProcess"_s, u"MenuProcessNOVE"_s, u"&NOVE (calculate p.f. from ODF)"_s, u"FormNOVE"_s,
     u"NOVE: Calculates Pole Figures from ODF"_s, u"DEMO1.YOa"_s, u"NOVE.CFG"_s, 39, u"NOVE2"_s, u"OKAY2"_s, loadNOVE},
    {u"RUBE"_s, u"MenuProcess"_s, u"MenuProcessRUBE"_s, u"&RUBE (calculate inverse p.f. from ODF)"_s, u"FormRUBE"_s,
     u"RUBE: Calculates Inverse Pole Figures from ODF"_s, u"DEMO1.YOa"_s, u"RUBE.CFG"_s, 37, u"RUBE2"_s, u"OKAY2"_s,
     loadRUBE},
    {u"VATI"_s, u"MenuProcess"_s, u"MenuProcessVATI"_s, u"&VATI (smooth ODF)"_s, u"FormVATI"_s,
     u"VATI: Smoothing and Sharpening of ODF"_s, u"DEMO1.YOa"_s, u"VATI.CFG"_s, 41, u"VATI2"_s, u"OKAY2"_s, VATILoad},
    {u"ROVA"_s, u"MenuConvert"_s, u"MenuConvertROVA"_s, u"&ROVA (converts standard binary ODFs)"_s, u"FormROVA"_s,
     u"ROVA: Convert Binary ODF File to ASCII File for Display"_s, u"DEMO1.YOa"_s, u"ROVA.CFG"_s, 71, u"ROVA2"_s,
     u"OKAY2"_s, ROVALoad},
    {u"KESA"_s, u"MenuHarmonic"_s, u"MenuHarmonicKESA"_s, u"KESA (Coeff. from indiv. orientations)"_s,
     u"FormKESA"_s, u"KESA: Harmonic Coefficients from Individual Orientations"_s, u"DEMO2.CPa"_s, u"KESA2.CFG"_s, 66,
     u"KESA"_s, u"FIXD"_s, KESALoad},
    {u"RUNI"_s, u"MenuProcess"_s, u"MenuProcessRUNI"_s, u"RUN&I (p.f. from standard Gaussians)"_s, u"FormRUNI"_s,
     u"RUNI: Computes Pole Figures from Individual Orientations"_s, u"DEMO2.CPa"_s, u"RUNI.CFG"_s, 49, u"RUNI2"_s,
     u"OKAY2"_s, RUNILoad},
    {u"PAXE"_s, u"MenuProcess"_s, u"MenuProcessPAXE"_s, u"PA&XE (ODF from standard Gaussians)"_s, u"FormPAXE"_s,
     u"PAXE: Computes ODF from Individual Orientations"_s, u"DEMO1.CPa DEMO1.CFa"_s, u"PAXE.CFG"_s, 51, u"PAXE2"_s,
     u"OKAY2"_s, PAXELoad, {.defaultsBeforeReadError = true}},
    {u"DUMK"_s, u"MenuConvert"_s, u"MenuConvertDUMK"_s, u"DUMK (prepare binary file from STD)"_s, u"FormDUMK"_s,
     u"DUMK: Prepare binary (YOD) file from ASCII Standard file (STD)"_s, u"DEMO1.STa"_s, u"DUMK.CFG"_s, 73,
     u"DUMK2"_s, u"OKAY2"_s, DUMKLoad},
    {u"WEDR"_s, u"MenuConvert"_s, u"MenuConvertWEDR"_s, u"WE&DR (converts pole figures)"_s, u"formWEDR"_s,
     u"WEDR: Modification of Pole Figures (e.g. GIMSO-QUINDOL)"_s, u"DEMO1.XPa"_s, u"WEDR.CFG"_s, 77, u"WEDR2"_s,
     u"OKAY2"_s, WEDRLoad, {.successOutputs = u"WEDR.XPC"_s}},
    {u"PEDU"_s, u"MenuConvert"_s, u"MenuConvertPEDU"_s, u"PE&DU(converts XPX to DOSA input)"_s, u"formPEDU"_s,
     u"PEDU: Combines Recalculated and Experimental Pole Figures"_s, u"DEMO6.XPa DEMO6.XTa"_s, u"PEDU.CFG"_s, 101,
     u"PEDU2"_s, u"OKAY2"_s, PEDULoad, {.successOutputs = u"PEDU.XPT"_s}},
    {u"TEVI"_s, u"MenuConvert"_s, u"MenuConvertTEVI"_s, u"TEVI(convert Macintosh/Unix data)"_s, u"formTEVI"_s,
     u"TEVI: Fix carriage return/line feed incompatibilities with Mac and Unix"_s, u"DEMOMac.XPa"_s, u"TEVI.CFG"_s,
     103, u"TEVI2"_s, u"OKAY2"_s, TEVILoad, {.successOutputs = u"TEVI.XMU"_s}},
    {u"QIMB"_s, u"MenuConvert"_s, u"MenuConvertQIMB"_s, u"&QIMB (hkl-uvw from Euler angles)"_s, u"FormQIMB"_s,
     u"QIMB Converts Euler angles to (hkl)[uvw] and vice versa (Cubic crystals only)"_s, u"DEMO1.YOa"_s,
     u"QIMB.CFG"_s, 81, u"QIMB2"_s, u"OKAY2"_s, QIMBLoad, {.keepsNoSettings = true, .runButton = u"Command2"_s, .closeButton = u"Command3"_s}},
    {u"FOBE"_s, u"MenuHarmonic"_s, u"MenuHarmonicFOBE"_s, u"FOBE (calculates coefficients from ODF)"_s, u"FormFOBE"_s,
     u"FOBE Harmonic Coefficients from ODF"_s, u"DEMO1.YOa"_s, u"FOBE.CFG"_s, 58, u"FOBE2"_s, u"OKAY2"_s, FOBELoad},
    {u"JEMA"_s, u"MenuHarmonic"_s, u"MenuHarmonicJEMA"_s, u"JEMA (ODF or MDF from coefficients)"_s, u"FormJEMA"_s,
     u"JEMA ODF or MDF from Harmonic Coefficients"_s, u"DEMO1.HHa"_s, u"JEMA2.CFG"_s, 60, u"JEMA"_s, u"FIXD"_s,
     loadJEMA},
    {u"BIVA"_s, u"MenuHarmonic"_s, u"MenuHarmonicBIVA"_s, u"BIVA(Rotate ODF coefficients)"_s, u"FormBIVA"_s,
     u"BIVA Rotate Coefficients"_s, u"DEMO1.HCa"_s, u"BIVA2.CFG"_s, 100, {}, {}, BIVALoad, {.startsProgram = false}},
    {u"LUNT"_s, u"MenuAcquire"_s, u"MenuAcquireLUNT"_s, u"&LUNT (correction of alpha-beta scans)"_s, u"FormLUNT"_s,
     u"LUNT: Display and Processing of Epitaxial Textures"_s, u"DEMO5.ABa Defocus.ZOa"_s, u"LUNT2.CFG"_s, 28, u"LUNT"_s,
     u"OKAY2"_s, LUNTLoad},
    {u"ZARN"_s, u"MenuAcquire"_s, u"MenuAcquireZARN"_s, u"&ZARN (creates hexagonal grid file)"_s, u"FormZARN"_s,
     u"ZARN: Creates Angle File for Equal Area Hexagonal Grid Coverage"_s, {}, u"ZARN.CFG"_s, 20, u"ZARN2"_s,
     u"OKAY2"_s, ZARNLoad, {.successNamesFile = false}},
    {u"ZORV"_s, u"MenuAcquire"_s, u"MenuAcquireZORV"_s, u"Z&ORV (rotate hexagonal grid data)"_s, u"FormZORV"_s,
     u"ZORV: Creates Rotated Pole Figures for Hexagonal Grid"_s, {}, u"ZORV.CFG"_s, 94, u"ZORV2"_s, u"OKAY2"_s,
     ZORVLoad, {.successNamesFile = false}},
    {u"BULM"_s, u"MenuAcquire"_s, u"MenuAcquireBULM"_s, u"&BULM (theoretical correction curves)"_s, u"FormBULM"_s,
     u"BULM: Theoretical Correction Curves for Reflection Pole Figures"_s, {}, u"BULM.CFG"_s, 24, u"BULM2"_s,
     u"OKAY2"_s, BULMLoad, {.successNamesFile = false}},
    {u"KADO"_s, u"MenuAcquire"_s, u"MenuAcquireKADO"_s, u"K&ADO (creates pole figures from FIT2D data)"_s,
     u"formKADO"_s, u"KADO: Enter Intensities from FIT2D into Pole Figures"_s, u"DEMO6.FIT"_s, u"KADO.CFG"_s, 96,
     u"KADO2"_s, u"OKAY2"_s, KADOLoad, {.successOutputs = u"KADO.XFI KADO.XFS KADO.XFT"_s}},
    {u"DRAV"_s, u"MenuProcess"_s, u"MenuProcessDrav"_s, u"&DRAV (tensor properties) "_s, u"FormDRAV"_s,
     u"DRAV: Calculation of Polycrystal Tensor Properties"_s, u"DEMO1.YOa DEMO6.TEa"_s, u"DRAV.CFG"_s, 45, u"DRAV2"_s,
     u"OKAY2"_s, loadDRAV},
    {u"KUPA"_s, u"MenuProcess"_s, u"MenuProcessKUPA"_s, u"&KUPA (velocity surfaces)"_s, u"FormKUPA"_s,
     u"KUPA : Wave velocity surfaces from stiffness tensor (p, s1, s2)"_s, u"DEMO6.TEa"_s, u"KUPA.CFG"_s, 47,
     u"KUPA2"_s, u"OKAY2"_s, KUPALoad, {.successOutputs = u"KUPA.XVX KUPA.XVN"_s, .closeButton = u"Command1"_s}},
    {u"PELK"_s, u"MenuProcess"_s, u"MenuProcessPELK"_s, u"&PELK (evaluates determinacy of ODF)"_s, u"FormPELK"_s,
     u"PELK: Evaluates Determinacy of ODF based on Experimental Data"_s, u"DEMO1.XPa"_s, u"PELK.CFG"_s, 33,
     u"PELK2"_s, u"OKAY2"_s, PELKLoad},
    {u"BAFE"_s, u"MenuDisplay"_s, u"MenuDisplayBAFE"_s, u"&BAFE (contour plot of 12 p.f. or ODF)  "_s, u"FormBAFE"_s,
     u"BAFE: Contour plot of pole figures or OD sections"_s, u"DEMO1.XPa"_s, u"BAFE.CFG"_s, 84, u"BAFE2"_s,
     u"OKAY2"_s, BAFELoad, {.reportsSuccess = false, .unread = {u"TextNumberofselectedPlots"_s}}},
    {u"SUBE"_s, u"MenuDisplay"_s, u"MenuDisplaySUBE"_s, u"&SUBE (square ODF plot)"_s, u"FormSUBE"_s,
     u"SUBE: Rectangular Contour Plot of ODF's"_s, u"DEMO1.XPa"_s, u"SUBE2.CFG"_s, 86, u"SUBE"_s, u"OKAY2"_s, SUBELoad,
     {.reportsSuccess = false, .unread = {u"TextSelectedPoleFigures"_s}}},
    {u"DRUL"_s, u"MenuDisplay"_s, u"MenuDisplayDRUL"_s, u"DR&UL (contour plot of 16 p.f. or ODF)"_s, u"FormDRUL"_s,
     u"DRUL: Color Display of Pole Figures and ODFs"_s, u"DEMO1.XPa"_s, u"DRUL2.CFG"_s, 88, u"DRUL"_s, u"OKAY2"_s, DRULLoad,
     {.closeButton = u"CommandClose"_s, .reportsSuccess = false, .unread = {u"TextSelectedPoleFigures"_s}}},
    {u"UVRA"_s, u"MenuProcess"_s, u"MenuProcessUVRA"_s, u"UVRA (ODF component volume)"_s, u"FormUVRA"_s,
     u"UVRA: Calculates orientation volume of components"_s, u"DEMO1.YOa"_s, u"UVRA.CFG"_s, 43, u"UVRA2"_s,
     u"OKAY2"_s, UVRALoad},
    {u"NURI"_s, u"MenuHarmonic"_s, u"MenuHarmonicNURI"_s, u"NURI (Pole figures from coefficients)"_s, u"FormNURI"_s,
     u"NURI: Calculates Pole Figures from Coefficients"_s, u"DEMO1.HCa"_s, u"NURI2.CFG"_s, 62, u"NURI"_s, u"FIXD"_s,
     NURILoad},
    {u"VOKE"_s, u"MenuHarmonic"_s, u"MenuHarmonicVOKE"_s, u"VOKE (Inverse pole figures from coeff.)"_s, u"FormVOKE"_s,
     u"VOKE: Calculates Inverse Pole Figures from Coefficients"_s, u"DEMO1.HCa"_s, u"VOKE2.CFG"_s, 64, u"NURI"_s,
     u"FIXD"_s, VOKELoad},
    {u"TEPA"_s, u"MenuAcquire"_s, u"MenuAcquireTEPA"_s, u"&TEPA (correction of pole figure data)"_s, u"FormTEPA"_s,
     u"TEPA: Correction on Reflection Pole Figures"_s, u"DEMO3.XPa BACKGD.ZOA DEFOCUS.ZOA"_s, u"TEPA.CFG"_s, 22,
     u"TEPA2"_s, u"OKAY2"_s, TEPALoad, {.successOutputs = u"TEPA.XPE"_s}},
    {u"MUTA"_s, u"MenuConvert"_s, u"MenuConvertMUTA"_s, u"M&UTA (convert standard ODF)"_s, u"FormMUTA"_s,
     u"MUTA: Various Transformations and Output Options for ODF (One step at a time!)"_s, u"DEMO1.YOa"_s,
     u"MUTA.CFG"_s, 79, u"MUTA2"_s, u"OKAY2"_s, MUTALoad, {.successOutputs = u"MUTA.YSE MUTA.XSE"_s}},
    {u"GAMO"_s, u"MenuDisplay"_s, u"MenuDisplayGAMO"_s, u"&GAMO (single orientation plot)"_s, u"FormGAMO"_s,
     u"GAMO: Plot of Pole Figures with Individual Orientations"_s, u"DEMO1.CPa cub100.hkl"_s, u"GAMO.CFG"_s, 90,
     u"GAMO2"_s, u"OKAY2"_s, GAMOLoad, {.reportsSuccess = false}},
    {u"ZUDE"_s, u"MenuProcess"_s, u"MenuProcessZUDE"_s, u"ZUD&E (ODF from single orientations)"_s, u"FormZUDE"_s,
     u"ZUDE: Fast ODF or MDF Computation from Individual Orientations"_s, u"DEMO2.CPa"_s, u"ZUDE.CFG"_s, 53,
     u"ZUDE2"_s, u"OKAY2"_s, ZUDELoad},
    {u"SAVU"_s, u"MenuProcess"_s, u"MenuProcessSAVU"_s, u"&SAVU (misorientations)"_s, u"FormSAVU"_s,
     u"SAVU: Misorientation between two orientations (al,be,ga; om,th,fi)"_s, u"DEMO8.CMa"_s, u"SAVU.CFG"_s, 98,
     u"SAVU2"_s, u"OKAY2"_s, SAVULoad,
     {.reportStart = u" - Output file "_s, .failureEnding = u" were not successful!"_s}},
    {u"TIRK"_s, u"MenuProcess"_s, u"MenuProcessTIRK"_s, u"&TIRK (ODF weighted single orientations)"_s, u"FormTIRK"_s,
     u"TIRK: Prepares Texture Weighted Individual Orientations"_s, u"DEMO1.YOa DEMO2.CPa"_s, u"TIRK.CFG"_s, 55,
     u"TIRK2"_s, u"OKAY2"_s, TIRKLoad},
    {u"IMPO"_s, u"MenuAcquire"_s, u"MenuAcquireIMPO"_s, u"&Import (EBSD maps, diffractometer pole figures)"_s,
     u"FormIMPO"_s, u"IMPO: Import of EBSD Maps and Diffractometer Pole Figures"_s, u"DEMO9.ang"_s, u"IMPO.CFG"_s, 110,
     u"IMPO2"_s, u"OKAY2"_s, IMPOLoad, {.reportStart = u" - Output file "_s}},
};

// The text of the box each workbench shows before taking its defaults.
const QString kDefaultWarning = u"WARNING!\nNo CFG file or error. Updating with default."_s;

// Parameterised over the rows. The fixture state and helpers used here (work, fake, display,
// boxTitles, installDemo, installProgramAs) come from WorkbenchTest.
class WorkbenchConformance : public WorkbenchTest, public ::testing::WithParamInterface<WorkbenchRow> {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        // A fatal failure in the base SetUp ends SetUp here, so no demo files are installed on a
        // broken setup.
        if (HasFatalFailure()) return;
        // An assertion inside SetUp ends it at the first demo file that cannot be installed.
        for (const QString& demo : row().demoFiles.split(u' ', Qt::SkipEmptyParts)) ASSERT_TRUE(installDemo(demo));
    }

    const WorkbenchRow& row() const { return GetParam(); }
    const RowOptions& options() const { return GetParam().options; }
    // For example, "VATI" and "Run" give "VATIRun", the title of that workbench's Run box.
    QString procedure(const char* verb) const { return row().code + QLatin1String(verb); }

    // The workbench's form when it is on screen.
    kit::WorkbenchForm* shownForm() const {
        // Searches all top-level windows for a workbench form with the row's object name. A form
        // that is unloaded or hidden counts as absent.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<kit::WorkbenchForm*>(window))
                if (form->objectName() == row().form && !form->isUnloaded() && form->isVisible()) return form;
        return nullptr;
    }

    // Loads the workbench with its boxes forgotten; the form is then on screen.
    kit::WorkbenchForm* load() {
        row().load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        // Boxes shown while loading, such as the default warning, are dropped, so tests that call
        // load() see only the boxes that come later.
        forgetBoxes();
        kit::WorkbenchForm* form = shownForm();
        EXPECT_NE(form, nullptr) << "the form is not shown";
        return form;
    }

    // A workbench that keeps no settings opens with or without its settings file, without a word.
    void opensAsAlways() {
        row().load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_TRUE(fake.boxes.isEmpty());
        EXPECT_NE(shownForm(), nullptr);
    }

    void click(kit::WorkbenchForm* form, const QString& button) {
        // A null form gives a null button, so a form that failed to open fails the assertion with
        // the button's name instead of crashing.
        auto* push = form ? form->control<QPushButton>(button) : nullptr;
        ASSERT_NE(push, nullptr) << button.toStdString();
        push->click();
    }

    // Runs with `program` standing in under the command word; the boxes shown, from the first
    // that names the run.
    QStringList runWith(const QString& program) {
        kit::WorkbenchForm* form = load();
        EXPECT_TRUE(installProgramAs(program, row().commandWord));
        // Set before Run so the contract program leaves the listed files. The variable stays set
        // after this call returns.
        if (!options().successOutputs.isEmpty()) qputenv("CONTRACT_OUTPUTS", options().successOutputs.toLatin1());
        click(form, options().runButton);
        return boxTitles();
    }
};

TEST_P(WorkbenchConformance, MenuEntryOpensTheFormWithItsCaption) {
    // triggerMenuEntry returns the entry's caption, which must match the row. display.shown must
    // then name the form.
    EXPECT_EQ(triggerMenuEntry(row().menu, row().entry, row().code), row().entryCaption);
    ASSERT_TRUE(display.shown.contains(row().form));
    kit::WorkbenchForm* form = shownForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), row().formCaption);
}

TEST_P(WorkbenchConformance, MissingSettingsFileGivesTheDefaultsAfterItsWarning) {
    QFile::remove(work.file(row().settingsFile));
    // A workbench without settings skips the warning checks and only needs to open without a box.
    if (options().keepsNoSettings) return opensAsAlways();
    row().load();
    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_FALSE(fake.boxes.isEmpty());
    // The first box must be the warning titled after the workbench's Default, e.g. "DOSADefault",
    // and the form must still open.
    EXPECT_EQ(fake.boxes.first().title, procedure("Default"));
    EXPECT_EQ(fake.boxes.first().text, kDefaultWarning);
    EXPECT_NE(shownForm(), nullptr);
}

TEST_P(WorkbenchConformance, UnreadableSettingsFileIsReportedThenTheDefaultsTaken) {
    // Two lines where the reader expects more make the read fail part-way. A ReadCFG box and then
    // a Default box must follow, and the form must still open.
    work.write(row().settingsFile, "0 200\n\"title\"\n");  // ends after two of its lines
    if (options().keepsNoSettings) return opensAsAlways();
    row().load();
    EXPECT_EQ(shell().ErrorFlag, 0);
    QStringList titles = boxTitles();
    // For a row with defaultsBeforeReadError, the leading Default title is removed so the next two
    // titles are checked as for every other row.
    if (options().defaultsBeforeReadError && !titles.isEmpty()) EXPECT_EQ(titles.takeFirst(), procedure("Default"));
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles.at(0), procedure("ReadCFG"));
    EXPECT_EQ(titles.at(1), procedure("Default"));
    EXPECT_NE(shownForm(), nullptr);
}

TEST_P(WorkbenchConformance, HelpShowsItsTopicAndCloseUnloads) {
    kit::WorkbenchForm* form = load();
    click(form, u"CommandHelp"_s);
    // showHelp must have been called exactly once, with the row's context.
    EXPECT_EQ(fake.helpContexts, QList<int>{row().helpContext});
    // Close uses the row's button, e.g. "Command3" for QIMB and "Command1" for KUPA.
    click(form, options().closeButton);
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_EQ(shownForm(), nullptr);
}

TEST_P(WorkbenchConformance, SuccessfulRunIsReported) {
    if (options().keepsNoSettings) GTEST_SKIP() << "shows its result on the form: its own tests run it";
    if (!options().startsProgram) GTEST_SKIP() << "Run starts no program";
    const QStringList titles = runWith(row().successProgram);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // Rows that do not report success must show no Run box after a good run, and nothing more is
    // checked for them.
    if (!options().reportsSuccess) {
        EXPECT_FALSE(titles.contains(procedure("Run"))) << titles.join(u", "_s).toStdString();
        return;
    }
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.last(), procedure("Run"));
    const QString& text = fake.boxes.last().text;
    if (options().successNamesFile) {
        EXPECT_TRUE(text.startsWith(u"Calculations on "_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u" were successful!\n\n"_s + options().reportStart)) << text.toStdString();
    } else {
        EXPECT_TRUE(text.startsWith(u"Calculations were successful!\n\n"_s + options().reportStart)) << text.toStdString();
    }
}

TEST_P(WorkbenchConformance, AbortedAndFailedRunsAreReportedAsFailed) {
    if (!options().startsProgram) GTEST_SKIP() << "Run starts no program";
    // Each of the three programs must give ErrorFlag -1 and a MiscShell box, with a last box
    // titled after the workbench's Run that ends with the row's failureEnding.
    for (const QString& program : {u"MUTE2"_s, u"ZERO2"_s, u"CRSH2"_s}) {
        SCOPED_TRACE(program.toStdString());
        QFile::remove(work.file(row().settingsFile));  // each from the defaults (TEVI forgets its file)
        const QStringList titles = runWith(program);
        EXPECT_EQ(shell().ErrorFlag, -1);
        EXPECT_TRUE(titles.contains(u"MiscShell"_s));
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(titles.last(), procedure("Run"));
        EXPECT_TRUE(fake.boxes.last().text.endsWith(options().failureEnding)) << fake.boxes.last().text.toStdString();
        // Unloads the form so the next program's runWith loads a fresh one.
        if (kit::WorkbenchForm* form = shownForm()) form->unload();
    }
}

// A program that is not installed is reported once, by the run protocol, naming it; the
// workbench adds no second box about calculations that never began.
TEST_P(WorkbenchConformance, MissingProgramIsReportedInOneBox) {
    if (!options().startsProgram) GTEST_SKIP() << "Run starts no program";
    // Deleting the file named by the command word leaves nothing to run. Only one MiscShell box,
    // naming it, may appear, and it must be the last box.
    QFile::remove(work.file(row().commandWord));
    kit::WorkbenchForm* form = load();
    if (!options().successOutputs.isEmpty()) qputenv("CONTRACT_OUTPUTS", options().successOutputs.toLatin1());
    click(form, options().runButton);
    EXPECT_EQ(shell().ErrorFlag, -1);
    const QStringList titles = boxTitles();
    ASSERT_EQ(titles.count(u"MiscShell"_s), 1) << titles.join(u", "_s).toStdString();
    EXPECT_EQ(titles.last(), u"MiscShell"_s) << titles.join(u", "_s).toStdString();
    EXPECT_TRUE(fake.boxes.last().text.startsWith(row().commandWord + u" is not installed."_s))
        << fake.boxes.last().text.toStdString();
}

// The files under `directory` that hold `text`.
QStringList filesHolding(const QString& directory, const QByteArray& text) {
    QStringList holding;
    // Hidden files and subdirectories are searched too, so a value written anywhere under WorkDir
    // is found.
    QDirIterator files(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) holding << file.fileName();
    }
    return holding;
}

// Every box the user can type into and every column of every grid of the form, given a number
// beyond a single real: the run is refused (Save says why), or the text goes through as text
// (a title, a file name) and stands in a file written. It is never written as 0 or an infinity.
TEST_P(WorkbenchConformance, NumbersBeyondASingleRealAreRefusedNotWrittenAsOthers) {
    // Rows that start no program are skipped, except BIVA, whose Run writes its files without
    // starting one.
    if (!options().startsProgram && row().code != u"BIVA"_s) GTEST_SKIP();
    struct Place {
        QString control;  // a box, or a grid
        int column = 0;   // of a grid
    };
    QList<Place> places;
    {
        kit::WorkbenchForm* form = load();
        ASSERT_NE(form, nullptr);
        // A box is tried only when it is named, enabled, editable, visible on the form and not on
        // the row's unread list.
        for (QLineEdit* box : form->findChildren<QLineEdit*>())
            if (!box->objectName().isEmpty() && box->isEnabled() && !box->isReadOnly() && box->isVisibleTo(form) &&
                !options().unread.contains(box->objectName()))
                places << Place{box->objectName()};
        for (QTableWidget* grid : form->findChildren<QTableWidget*>())
            if (!grid->objectName().isEmpty() && grid->isEnabled() && grid->isVisibleTo(form))
                for (int column = 1; column < gridCols(grid); ++column) places << Place{grid->objectName(), column};
        // The form used only to list the places is unloaded and its deferred deletion carried out,
        // so each place below starts from a fresh load.
        form->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (places.isEmpty()) GTEST_SKIP() << "nothing on the form takes a number";
    // 1e39 is beyond the largest single-precision float, about 3.4e38, so converting it to a
    // single real gives an infinity.
    const QByteArray beyond = "1e39";
    for (const Place& place : places) {
        SCOPED_TRACE(place.control.toStdString() + (place.column ? " column " + std::to_string(place.column) : ""));
        // Each from the defaults, with nothing left of the place before.
        QFile::remove(work.file(u"Temp.BAT"_s));
        // Removing the settings file makes the load take the defaults. Files still holding 1e39
        // from the place before are removed, so a later find comes from this place alone.
        QFile::remove(work.file(row().settingsFile));
        for (const QString& file : filesHolding(work.path(), beyond)) QFile::remove(file);
        kit::WorkbenchForm* form = load();
        ASSERT_NE(form, nullptr);
        if (place.column == 0) {
            form->control<QLineEdit>(place.control)->setText(QString::fromLatin1(beyond));
        } else {
            auto* grid = form->findChild<QTableWidget*>(place.control);
            ASSERT_NE(grid, nullptr);
            setGridText(grid, 1, place.column, QString::fromLatin1(beyond));
        }
        if (options().startsProgram) EXPECT_TRUE(installProgramAs(row().successProgram, row().commandWord));
        click(form, options().runButton);
        // For a program run, Temp.BAT in WorkDir shows the run got as far as starting. For BIVA,
        // ErrorFlag 0 counts as done.
        const bool ran = options().startsProgram ? QFileInfo::exists(work.file(u"Temp.BAT"_s)) : shell().ErrorFlag == 0;
        // A run must leave "1e39" as text in some file, and a refused run must have shown a box.
        if (ran)
            EXPECT_FALSE(filesHolding(work.path(), beyond).isEmpty()) << "run with the value written as another number";
        else
            EXPECT_FALSE(fake.boxes.isEmpty()) << "refused without a word";
        if (kit::WorkbenchForm* shown = shownForm()) shown->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Names each instance by the row's code, e.g.
// EveryWorkbench/WorkbenchConformance.SuccessfulRunIsReported/VATI.
std::string rowName(const ::testing::TestParamInfo<WorkbenchRow>& info) { return info.param.code.toStdString(); }
// Names the workbench in test output.
void PrintTo(const WorkbenchRow& row, std::ostream* os) { *os << row.code.toStdString(); }

INSTANTIATE_TEST_SUITE_P(EveryWorkbench, WorkbenchConformance, ::testing::ValuesIn(kWorkbenches), rowName);

}  // namespace
}  // namespace quindol::testing
