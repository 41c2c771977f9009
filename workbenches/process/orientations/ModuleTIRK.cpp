/*
 * Declares the TIRK module for two files: the ODF (Title, DataFile) and the component file
 * (Title2, DataFile2). Both are copied to TIRK1.INP and TIRK2.INP for the program, and the CWT
 * output is named after the component file. describeTIRK sets the config file's line layout. The
 * Change File buttons go through TIRKrefresh, which sends an ODF path to the module's changeFile
 * and stores a component path before refreshing from the ODF.
 */
#include "process/orientations/ModuleTIRK.h"

#include "core/ShellState.h"
#include "core/readers/Readers.h"
#include "forms/FileChoosers.h"
#include "kit/DataFileProbe.h"
#include "process/orientations/FormTIRK.h"

#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

bool failed() { return shell().ErrorFlag != 0; }

// TIRK.CFG: the ODF with its header for the program (read back from the ODF itself), then the
// component file's title and path.
void describeTIRK(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.writtenOnly(r.CrystalSymmetry, r.SampleSymmetry);
    cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.line(r.OdMax, r.OdSpare1, r.OdIndex, r.OdSpare2);
    cfg.line(r.Title2);
    // On reading, the path is taken as it stands; on writing, surrounding whitespace is trimmed.
    if (cfg.isReading())
        cfg.line(r.DataFile2);
    else
        cfg.line(r.DataFile2.trimmed());
}

// The default component file must be there: a missing one stops the Load with its error.
void defaultComponents(R& r) {
    r.DataFile2 = workPath(u"DEMO2.CPa"_s);
    // The file is checked before the titles are set, so a missing file throws with the titles
    // unchanged.
    if (!kit::dataFileOpens(r.DataFile2)) throw std::runtime_error(("File not found: " + r.DataFile2).toStdString());
    r.Title = u"Default ODF for TIRK"_s;
    r.Title2 = u"Default Components for TIRK"_s;
}

// Change File of either file: the chooser into its box, then TIRKrefresh. A file that cannot be
// read leaves the former path shown.
void wireChangeFile(kit::WorkbenchForm& f, const QString& button, const QString& boxName, const QString& typeWord,
                    const QString& pattern, bool odf) {
    auto* box = f.control<QLineEdit>(boxName);
    // The lambda captures the box pointer, the names and the odf flag by value. If the chooser
    // fails, the box is left as the chooser left it. If the refresh fails, the former text is put
    // back.
    QObject::connect(f.control<QPushButton>(button), &QPushButton::clicked, &f, [=] {
        const QString former = box->text();
        MiscChangeFile(typeWord, pattern, box);
        if (failed()) return;
        TIRKrefresh(box->text(), odf);
        if (failed()) box->setText(former);
    });
}

// A namespace-scope constant. tirkModule builds its module from it on the first call.
const kit::Declaration kTIRK{
    .program = {.code = u"TIRK"_s,
                .commandWord = u"TIRK2"_s,
                .outputs = {{.extension = u"CWT"_s,
                             .description = u"CWT has components with ODF weights"_s,
                             .resultFile = u"TIRK2.CWT"_s}},
                .copiesNamedAfter = &R::DataFile2,
                .moreInputs = {{&R::DataFile, {}, u"TIRK1.INP"_s}, {&R::DataFile2, {}, u"TIRK2.INP"_s}},
                .copiesDataFile = false,
                .successNames = &R::DataFile2},
    .makeForm = [](const kit::Declaration&) { return new FormTIRK; },
    .helpButtonContext = 55,
    .data = {.demoFile = u"DEMO1.YOa"_s, .reader = ReadBinaryOdfHeader, .rereadByReadCFG = false},
    .params = {{u"TextTitleYOD"_s, {}, &R::Title},
               {u"TextFileYOD"_s, {}, &R::DataFile},
               {u"TextTitleCPT"_s, {}, &R::Title2},
               {u"TextFileCPT"_s, {}, &R::DataFile2}},
    .configLines = describeTIRK,
    .quirks = {.defaults = defaultComponents,
               .wire =
                   [](kit::Module&, kit::WorkbenchForm& f) {
                       wireChangeFile(f, u"TIRKChangeFile1"_s, u"TextFileYOD"_s, u"Y??"_s, u"*.y??"_s, true);
                       // The component button accepts *.cp? and refreshes along the component
                       // path.
                       wireChangeFile(f, u"TIRKChangeFile2"_s, u"TextFileCPT"_s, u"CP?"_s, u"*.cp?"_s, false);
                   }},
};

}  // namespace

kit::Module& tirkModule() {
    static kit::Module module(kTIRK);
    return module;
}

void TIRKLoad() {
    // Errors thrown during the load, including a missing default component file, are reported
    // under the name TIRKLoad.
    kit::trapErrors(u"TIRKLoad"_s, [] { tirkModule().Load(); });
}

void TIRKrefresh(const QString& path, bool odf) {
    kit::Module& module = tirkModule();
    // An ODF path is handed to changeFile; returning a void call is valid C++.
    if (odf) return module.changeFile(path);
    // The component path is stored first, and then the refresh re-reads the unchanged ODF path, so
    // the form shows both files.
    module.record().DataFile2 = path;
    module.refresh(module.record().DataFile);
}

}  // namespace quindol
