// What every workbench does alike, run over a table with one row per workbench: it opens from
// its menu entry with its caption; a missing settings file gives the defaults after the
// warning; an unreadable one is reported before the defaults; Help shows its topic; Close
// unloads the form; Run reports success, an aborted program and a failed one. A workbench's
// own tests then cover only its particulars. Adding a workbench here is one row.
#include "acquire_convert_display/bafe/ModuleBAFE.h"
#include "acquire_convert_display/drul/ModuleDRUL.h"
#include "acquire_convert_display/rova/ModuleROVA.h"
#include "acquire_convert_display/sube/ModuleSUBE.h"
#include "core/ShellState.h"
#include "harmonic/kesa/ModuleKESA.h"
#include "odf/dosa/ModuleDOSA.h"
#include "process/nove_rube/ModuleRecalculation.h"
#include "process/vati/ModuleVATI.h"
#include "workbenches/kit/WorkbenchFixture.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

struct WorkbenchRow {
    QString code;            // "VATI": <CODE>Default, <CODE>ReadCFG, <CODE>Run
    QString menu;            // the top menu and its entry
    QString entry;
    QString entryCaption;
    QString form;            // object name and caption of the form
    QString formCaption;
    QString demoFile;        // installed in WorkDir before each test
    QString settingsFile;    // read by Load
    int helpContext;         // shown by the Help button
    QString commandWord;
    QString successProgram;  // the contract program that stands in for a successful run
    void (*load)();
    bool reportsSuccess = true;  // false: the plot is the result, no box follows a good run
    QString closeButton = u"CommandCancel"_s;
};

void loadNOVE() { recalculationModule(Twin::NOVE).Load(); }
void loadRUBE() { recalculationModule(Twin::RUBE).Load(); }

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
    {u"BAFE"_s, u"MenuDisplay"_s, u"MenuDisplayBAFE"_s, u"&BAFE (contour plot of 12 p.f. or ODF)  "_s, u"FormBAFE"_s,
     u"BAFE: Contour plot of pole figures or OD sections"_s, u"DEMO1.XPa"_s, u"BAFE.CFG"_s, 84, u"BAFE2"_s,
     u"OKAY2"_s, BAFELoad, false},
    {u"SUBE"_s, u"MenuDisplay"_s, u"MenuDisplaySUBE"_s, u"&SUBE (square ODF plot)"_s, u"FormSUBE"_s,
     u"SUBE: Rectangular Contour Plot of ODF's"_s, u"DEMO1.XPa"_s, u"SUBE2.CFG"_s, 86, u"SUBE"_s, u"OKAY2"_s, SUBELoad,
     false},
    {u"DRUL"_s, u"MenuDisplay"_s, u"MenuDisplayDRUL"_s, u"DR&UL (contour plot of 16 p.f. or ODF)"_s, u"FormDRUL"_s,
     u"DRUL: Color Display of Pole Figures and ODFs"_s, u"DEMO1.XPa"_s, u"DRUL2.CFG"_s, 88, u"DRUL"_s, u"OKAY2"_s, DRULLoad,
     false, u"CommandClose"_s},
};

const QString kDefaultWarning = u"WARNING!\nNo CFG file or error. Updating with default."_s;

class WorkbenchConformance : public WorkbenchTest, public ::testing::WithParamInterface<WorkbenchRow> {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(row().demoFile));
    }

    const WorkbenchRow& row() const { return GetParam(); }
    QString procedure(const char* verb) const { return row().code + QLatin1String(verb); }

    // The workbench's form when it is on screen.
    kit::WorkbenchForm* shownForm() const {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<kit::WorkbenchForm*>(window))
                if (form->objectName() == row().form && !form->isUnloaded() && form->isVisible()) return form;
        return nullptr;
    }

    // Loads the workbench with its boxes forgotten; the form is then on screen.
    kit::WorkbenchForm* load() {
        row().load();
        EXPECT_EQ(shell().ErrorFlag, 0);
        forgetBoxes();
        kit::WorkbenchForm* form = shownForm();
        EXPECT_NE(form, nullptr) << "the form is not shown";
        return form;
    }

    void click(kit::WorkbenchForm* form, const QString& button) {
        auto* push = form ? form->control<QPushButton>(button) : nullptr;
        ASSERT_NE(push, nullptr) << button.toStdString();
        push->click();
    }

    // Runs with `program` standing in under the command word; the boxes shown, from the first
    // that names the run.
    QStringList runWith(const QString& program) {
        kit::WorkbenchForm* form = load();
        EXPECT_TRUE(installProgramAs(program, row().commandWord));
        click(form, u"CommandRun"_s);
        return boxTitles();
    }
};

TEST_P(WorkbenchConformance, MenuEntryOpensTheFormWithItsCaption) {
    EXPECT_EQ(triggerMenuEntry(row().menu, row().entry, row().code), row().entryCaption);
    ASSERT_TRUE(display.shown.contains(row().form));
    kit::WorkbenchForm* form = shownForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), row().formCaption);
}

TEST_P(WorkbenchConformance, MissingSettingsFileGivesTheDefaultsAfterItsWarning) {
    QFile::remove(work.file(row().settingsFile));
    row().load();
    EXPECT_EQ(shell().ErrorFlag, 0);
    ASSERT_FALSE(fake.boxes.isEmpty());
    EXPECT_EQ(fake.boxes.first().title, procedure("Default"));
    EXPECT_EQ(fake.boxes.first().text, kDefaultWarning);
    EXPECT_NE(shownForm(), nullptr);
}

TEST_P(WorkbenchConformance, UnreadableSettingsFileIsReportedThenTheDefaultsTaken) {
    work.write(row().settingsFile, "0 200\n\"title\"\n");  // ends after two of its lines
    row().load();
    EXPECT_EQ(shell().ErrorFlag, 0);
    const QStringList titles = boxTitles();
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles.at(0), procedure("ReadCFG"));
    EXPECT_EQ(titles.at(1), procedure("Default"));
    EXPECT_NE(shownForm(), nullptr);
}

TEST_P(WorkbenchConformance, HelpShowsItsTopicAndCloseUnloads) {
    kit::WorkbenchForm* form = load();
    click(form, u"CommandHelp"_s);
    EXPECT_EQ(fake.helpContexts, QList<int>{row().helpContext});
    click(form, row().closeButton);
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_EQ(shownForm(), nullptr);
}

TEST_P(WorkbenchConformance, SuccessfulRunIsReported) {
    const QStringList titles = runWith(row().successProgram);
    EXPECT_EQ(shell().ErrorFlag, 0);
    if (!row().reportsSuccess) {
        EXPECT_FALSE(titles.contains(procedure("Run"))) << titles.join(u", "_s).toStdString();
        return;
    }
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.last(), procedure("Run"));
    EXPECT_TRUE(fake.boxes.last().text.startsWith(u"Calculations on "_s)) << fake.boxes.last().text.toStdString();
    EXPECT_TRUE(fake.boxes.last().text.contains(u" were successful!\n\nOutput files: \n"_s));
}

TEST_P(WorkbenchConformance, AbortedAndFailedRunsAreReportedAsFailed) {
    for (const QString& program : {u"MUTE2"_s, u"ZERO2"_s, u"CRSH2"_s}) {
        SCOPED_TRACE(program.toStdString());
        const QStringList titles = runWith(program);
        EXPECT_EQ(shell().ErrorFlag, -1);
        EXPECT_TRUE(titles.contains(u"MiscShell"_s));
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(titles.last(), procedure("Run"));
        EXPECT_TRUE(fake.boxes.last().text.endsWith(u" failed!"_s)) << fake.boxes.last().text.toStdString();
        if (kit::WorkbenchForm* form = shownForm()) form->unload();
    }
}

std::string rowName(const ::testing::TestParamInfo<WorkbenchRow>& info) { return info.param.code.toStdString(); }
// Names the workbench in test output.
void PrintTo(const WorkbenchRow& row, std::ostream* os) { *os << row.code.toStdString(); }

INSTANTIATE_TEST_SUITE_P(EveryWorkbench, WorkbenchConformance, ::testing::ValuesIn(kWorkbenches), rowName);

}  // namespace
}  // namespace quindol::testing
