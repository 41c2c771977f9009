#include "app/FormQUINDOL.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace quindol {

FormQUINDOL::FormQUINDOL(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormQUINDOL"));
    setWindowTitle(QStringLiteral("QUINDOL2000 Version 2.1, 2/20/2002"));
    txtEdit_ = new QPlainTextEdit(this);
    txtEdit_->setObjectName(QStringLiteral("txtEdit"));
    setCentralWidget(txtEdit_);
}

QMenu* FormQUINDOL::topMenu(const QString& objectName) const {
    return menuBar()->findChild<QMenu*>(objectName);
}

}  // namespace quindol
