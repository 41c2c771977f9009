#include "app/FormQUINDOL.h"
#include "core/UiServices.h"
#include "registry.h"
#include "ui/QtUiServices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quindol::QtUiServices services;
    quindol::setUi(&services);
    quindol::registerAllWorkbenches();
    quindol::FormQUINDOL window;
    window.show();
    return app.exec();
}
