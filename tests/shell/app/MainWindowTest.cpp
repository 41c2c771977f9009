#include "app/FormQUINDOL.h"
#include "app/WorkbenchCatalog.h"
#include "core/ShellState.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::FakeUi;
using testing::TempWorkDir;

QStringList captions(const QMenu& menu) {
    QStringList result;
    for (const QAction* action : menu.actions()) result << (action->isSeparator() ? "-" : action->text());
    return result;
}

QAction* entry(const QMenu& menu, const QString& control) {
    for (QAction* action : menu.actions())
        if (action->objectName() == control) return action;
    return nullptr;
}

// An entry of a control array ("MenuFontSizesItem" with index 2).
QAction* indexed(const QWidget& window, const QString& control, int index) {
    for (QAction* action : window.findChildren<QAction*>(control))
        if (action->property("index").toInt() == index) return action;
    return nullptr;
}

class MainWindow : public ::testing::Test {
protected:
    FakeUi fake;
    TempWorkDir work;
    FormQUINDOL window;
};

TEST_F(MainWindow, MenuBarHoldsTheTenMenusInOrder) {
    EXPECT_EQ(window.windowTitle(), "QUINDOL2000 Version 2.1, 2/20/2002");
    QStringList titles, controls;
    for (QAction* action : window.menuBar()->actions()) {
        titles << action->text();
        controls << action->menu()->objectName();
    }
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "Settings", "&Acquire", "&Process", "&Harmonic",
                                   "&Convert", "&Display", "&Special", "&Help"}));
    EXPECT_EQ(controls, QStringList({"MenuFile", "MenuEdit", "MenuSettings", "MenuAcquire", "MenuProcess",
                                     "MenuHarmonic", "MenuConvert", "MenuDisplay", "MenuSpecial", "MenuHelp"}));
}

TEST_F(MainWindow, ProgramMenusHoldEveryEntryInOrder) {
    const struct {
        const char* menu;
        QStringList captions;
    } menus[] = {
        {"MenuAcquire",
         {"&ZARN (creates hexagonal grid file)", "&TEPA (correction of pole figure data)",
          "&BULM (theoretical correction curves)", "Z&ORV (rotate hexagonal grid data)",
          "K&ADO (creates pole figures from FIT2D data)", "&LUNT (correction of alpha-beta scans)",
          "&GORM (d-spacing to theta)", "&USER1 (user defined)",
          "&Import (EBSD maps, diffractometer pole figures)"}},
        {"MenuProcess",
         {"&PELK (evaluates determinacy of ODF)", "&DOSA (calculate ODF from p.f.)",
          "&RUBE (calculate inverse p.f. from ODF)", "&NOVE (calculate p.f. from ODF)", "&VATI (smooth ODF)",
          "UVRA (ODF component volume)", "&DRAV (tensor properties) ", "&KUPA (velocity surfaces)", "-",
          "RUN&I (p.f. from standard Gaussians)", "PA&XE (ODF from standard Gaussians)",
          "ZUD&E (ODF from single orientations)", "&SAVU (misorientations)",
          "&TIRK (ODF weighted single orientations)", "&USER2 (user defined process)"}},
        {"MenuHarmonic",
         {"FOBE (calculates coefficients from ODF)", "JEMA (ODF or MDF from coefficients)",
          "NURI (Pole figures from coefficients)", "VOKE (Inverse pole figures from coeff.)",
          "KESA (Coeff. from indiv. orientations)", "BIVA(Rotate ODF coefficients)"}},
        {"MenuConvert",
         {"&ROVA (converts standard binary ODFs)", "DUMK (prepare binary file from STD)",
          "WE&DR (converts pole figures)", "PE&DU(converts XPX to DOSA input)", "M&UTA (convert standard ODF)",
          "TEVI(convert Macintosh/Unix data)", "&QIMB (hkl-uvw from Euler angles)", "&USER4 (user defined)"}},
        {"MenuDisplay",
         {"&BAFE (contour plot of 12 p.f. or ODF)  ", "DR&UL (contour plot of 16 p.f. or ODF)",
          "&GAMO (single orientation plot)", "&SUBE (square ODF plot)", "&USER5 (user defined)"}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        QMenu* menu = window.topMenu(m.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(captions(*menu), m.captions);
    }
    EXPECT_EQ(captions(*window.topMenu("MenuSettings")),
              QStringList({"&Colors", "&Font Sizes", "-", "&Factor "}));
}

TEST_F(MainWindow, WorkbenchEntryIsEnabledOnceItsWorkbenchExists) {
    QMenu& process = *window.topMenu("MenuProcess");
    QAction* dosa = entry(process, "MenuProcessDOSA");
    ASSERT_NE(dosa, nullptr);
    unregisterWorkbench("DOSA");
    emit process.aboutToShow();
    EXPECT_FALSE(dosa->isEnabled());
    EXPECT_TRUE(entry(process, "MenuProcessUSER2")->isEnabled());

    int loads = 0;
    registerWorkbench("DOSA", [&loads] { ++loads; });
    emit process.aboutToShow();
    EXPECT_TRUE(dosa->isEnabled());
    dosa->trigger();
    EXPECT_EQ(loads, 1);
    unregisterWorkbench("DOSA");
}

TEST_F(MainWindow, UserEntriesRunTheirBatchFiles) {
    const struct {
        const char* menu;
        const char* control;
        const char* batch;
    } users[] = {{"MenuAcquire", "MenuAcquireUser1", "USER11"},
                 {"MenuProcess", "MenuProcessUSER2", "USER21"},
                 {"MenuConvert", "MenuConvertUSER4", "USER41"},
                 {"MenuDisplay", "MenuDisplayUSER5", "USER51"}};
    for (const auto& user : users) {
        SCOPED_TRACE(user.control);
        fake.boxes.clear();
        entry(*window.topMenu(user.menu), user.control)->trigger();
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, "MiscRunBatch");
        EXPECT_EQ(fake.boxes[0].text, "Batch file " + work.file(QString(user.batch) + ".BAT") + " is not present");
    }
}

TEST_F(MainWindow, FontSizeKeepsExactlyOneCheckMark) {
    const auto checkedSizes = [this] {
        QStringList checked;
        for (QAction* action : window.findChildren<QAction*>("MenuFontSizesItem"))
            if (action->isChecked()) checked << action->text();
        return checked;
    };
    // The mark starts on the size the editor really has.
    const int startPoints = qRound(window.txtEdit()->font().pointSizeF());
    EXPECT_EQ(checkedSizes(), QStringList({QString::number(startPoints)}));
    EXPECT_EQ(startPoints, 10);
    indexed(window, "MenuFontSizesItem", 3)->trigger();
    EXPECT_EQ(window.txtEdit()->font().pointSize(), 24);
    indexed(window, "MenuFontSizesItem", 0)->trigger();
    indexed(window, "MenuFontSizesItem", 0)->trigger();  // choosing it again keeps its mark
    EXPECT_EQ(checkedSizes(), QStringList({"10"}));
    EXPECT_EQ(window.txtEdit()->font().pointSize(), 10);
    EXPECT_TRUE(window.txtEdit()->font().bold());
}

TEST_F(MainWindow, ColoursApplyToTheEditor) {
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 0, 0),
                              QColor(255, 255, 255)};
    for (int index = 0; index < 5; ++index) {
        indexed(window, "MenuBackColorItem", index)->trigger();
        EXPECT_EQ(window.txtEdit()->palette().color(QPalette::Base), colours[index]) << index;
        indexed(window, "MenuForeColorItem", 4 - index)->trigger();
        EXPECT_EQ(window.txtEdit()->palette().color(QPalette::Text), colours[4 - index]) << index;
    }
}

TEST_F(MainWindow, FactorIsStoredAtOnce) {
    const float factors[] = {10.0f, 100.0f, 1000.0f};
    for (int index = 0; index < 3; ++index) {
        QAction* action = indexed(window, "MenuFactorIndex", index);
        action->trigger();
        EXPECT_FALSE(action->isCheckable());
        EXPECT_EQ(shell().Factor, factors[index]);
        EXPECT_EQ(work.read("SETUP.TXT"), "0," + QByteArray::number(int(factors[index])) + "\n");
    }
}

TEST_F(MainWindow, EditorFillsTheInnerAreaAboveTheRunLogAtAnySize) {
    window.show();
    const auto editorArea = [this] {
        return QRect(window.txtEdit()->mapTo(&window, QPoint(0, 0)), window.txtEdit()->size());
    };
    for (const QSize size : {QSize(800, 600), QSize(320, 200), QSize(1200, 900)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        window.runLogDock()->show();
        QCoreApplication::processEvents();
        const int top = window.menuBar()->height();
        EXPECT_EQ(editorArea().topLeft(), QPoint(0, top));
        EXPECT_EQ(editorArea().width(), window.width());
        EXPECT_LT(editorArea().bottom(), window.runLogDock()->geometry().top());

        window.runLogDock()->close();  // without the run log, the editor takes all of it
        QCoreApplication::processEvents();
        EXPECT_EQ(editorArea(), QRect(0, top, window.width(), window.height() - top));
    }
}

TEST_F(MainWindow, EditingSetsTheTextChangedFlagAndClosingUnloads) {
    shell().TextChangedFlag = 0;
    window.txtEdit()->setPlainText("DOSA listing");
    EXPECT_EQ(shell().TextChangedFlag, 1);

    int unloads = 0;
    QObject::connect(&window, &FormQUINDOL::unloaded, [&unloads] { ++unloads; });
    window.show();
    window.close();
    EXPECT_EQ(unloads, 1);
}

}  // namespace
}  // namespace quindol
