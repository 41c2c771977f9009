#include "app/FormQUINDOL.h"

#include "app/HelpContext.h"
#include "app/ProgramMenus.h"
#include "app/SettingsMenu.h"
#include "core/ShellState.h"
#include "core/run/RunLog.h"
#include "editor/FindBar.h"
#include "ui/RunLogView.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quindol {

namespace {
constexpr int kMainHelpContext = 16;
constexpr double kEditorPointSize = 9.75;
constexpr int kRunLogHeight = 200;
}  // namespace

FormQUINDOL::FormQUINDOL(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormQUINDOL"));
    setWindowTitle(QStringLiteral("QUINDOL2000 Version 2.1, 2/20/2002"));
    buildEditor();
    buildRunLog();

    buildFileMenu(*this, *addTopMenu(QStringLiteral("&File"), QStringLiteral("MenuFile")));
    buildEditMenu(*this, *addTopMenu(QStringLiteral("&Edit"), QStringLiteral("MenuEdit")));
    buildSettingsMenu(*this, *addTopMenu(QStringLiteral("Settings"), QStringLiteral("MenuSettings")));
    buildAcquireMenu(*this, *addTopMenu(QStringLiteral("&Acquire"), QStringLiteral("MenuAcquire")));
    buildProcessMenu(*this, *addTopMenu(QStringLiteral("&Process"), QStringLiteral("MenuProcess")));
    buildHarmonicMenu(*this, *addTopMenu(QStringLiteral("&Harmonic"), QStringLiteral("MenuHarmonic")));
    buildConvertMenu(*this, *addTopMenu(QStringLiteral("&Convert"), QStringLiteral("MenuConvert")));
    buildDisplayMenu(*this, *addTopMenu(QStringLiteral("&Display"), QStringLiteral("MenuDisplay")));
    buildSpecialMenu(*this, *addTopMenu(QStringLiteral("&Special"), QStringLiteral("MenuSpecial")));
    buildHelpMenu(*this, *addTopMenu(QStringLiteral("&Help"), QStringLiteral("MenuHelp")));

    setHelpContext(*this, kMainHelpContext);
    resize(800, 600);
}

QMenu* FormQUINDOL::topMenu(const QString& objectName) const {
    return menuBar()->findChild<QMenu*>(objectName, Qt::FindDirectChildrenOnly);
}

void FormQUINDOL::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}

QMenu* FormQUINDOL::addTopMenu(const QString& caption, const QString& control) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(control);
    return menu;
}

void FormQUINDOL::buildEditor() {
    txtEdit_ = new QPlainTextEdit(this);
    txtEdit_->setObjectName(QStringLiteral("txtEdit"));
    // Listings are column-aligned: no wrapping, both scroll bars.
    txtEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Listings and coefficient files are columns: the platform's fixed-width font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kEditorPointSize);
    font.setBold(true);
    txtEdit_->setFont(font);
    connect(txtEdit_, &QPlainTextEdit::textChanged, this, [] { shell().TextChangedFlag = 1; });

    // The central area is resized with the window: the editor fills it, above the find bar
    // while that is open.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("EditorArea"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(txtEdit_, 1);
    findBar_ = new FindBar(*txtEdit_, area);
    layout->addWidget(findBar_);
    setCentralWidget(area);
}

void FormQUINDOL::buildRunLog() {
    runLogView_ = new RunLogView(this);
    runLogDock_ = new QDockWidget(QStringLiteral("Run Log"), this);
    runLogDock_->setObjectName(QStringLiteral("RunLogDock"));
    runLogDock_->setWidget(runLogView_);
    runLogDock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, runLogDock_);
    resizeDocks({runLogDock_}, {kRunLogHeight}, Qt::Vertical);

    for (const RunRecord& record : runLog().session()) runLogView_->append(record);
    connect(&runLog(), &RunLog::added, this, &FormQUINDOL::showRun);
    connect(&runLog(), &RunLog::noted, runLogView_,
            [this](const QString& lines, const QString& fileProblem) { runLogView_->appendNote(lines, fileProblem); });
}

// A run whose transcript holds an error line brings the run log into view at that line.
void FormQUINDOL::showRun(const RunRecord& record, const QString& fileProblem) {
    if (!runLogView_->append(record, fileProblem)) return;
    runLogDock_->show();
    runLogDock_->raise();
    runLogView_->showLastError();
}

}  // namespace quindol
