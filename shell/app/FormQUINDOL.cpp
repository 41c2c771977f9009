#include "app/FormQUINDOL.h"

#include "app/HelpContext.h"
#include "app/ProgramMenus.h"
#include "app/SettingsMenu.h"
#include "core/ShellState.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace quindol {

namespace {
constexpr int kMainHelpContext = 16;
constexpr double kEditorPointSize = 9.75;
}  // namespace

FormQUINDOL::FormQUINDOL(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormQUINDOL"));
    setWindowTitle(QStringLiteral("QUINDOL2000 Version 2.1, 2/20/2002"));
    buildEditor();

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
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kEditorPointSize);
    font.setBold(true);
    txtEdit_->setFont(font);
    connect(txtEdit_, &QPlainTextEdit::textChanged, this, [] { shell().TextChangedFlag = 1; });
    // The central widget is resized with the window: the editor always fills the inner area.
    setCentralWidget(txtEdit_);
}

}  // namespace quindol
