/*
 * Builds and shows the Local Programs dialog. showLocalPrograms reads the site menus, warns when
 * reading stopped early, and hands what was read to FormLocal together with a runner that calls
 * MiscRunBatch. The constructor turns each site menu into a menu of the bar, and each entry that
 * has a batch name into an action that passes that name to the runner. The dialog is centred and
 * runs modally until Return is pressed.
 */
#include "special/FormLocal.h"

#include "app/HelpContext.h"
#include "app/MiscCenterForm.h"
#include "core/UiServices.h"
#include "core/run/RunProtocol.h"

#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quindol {

FormLocal::FormLocal(const SiteMenus& menus, BatchRunner runBatch, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormLocal"));
    setWindowTitle(QStringLiteral("Local Programs (under DOS)"));
    setHelpContext(*this, 16);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBarLocal"));
    // Menus are numbered from 1, so the first site menu gets the object name MenuSite1.
    int menuNumber = 0;
    for (const SiteMenu& site : menus.menus) {
        QMenu* menu = bar->addMenu(site.caption);
        menu->setObjectName(QStringLiteral("MenuSite%1").arg(++menuNumber));
        for (const SiteMenuEntry& entry : site.entries) {
            QAction* action = menu->addAction(entry.caption);
            // An "ITEM -" entry stays a plain caption with no object name and no connection.
            if (entry.batchName.isEmpty()) continue;
            // For example, batch name CALC gives the object name MenuLocalCALC, and triggering the
            // action runs CALC.
            action->setObjectName(QStringLiteral("MenuLocal") + entry.batchName);
            connect(action, &QAction::triggered, this,
                    [runBatch, name = entry.batchName] { runBatch(name); });
        }
    }

    auto* returnButton = new QPushButton(QStringLiteral("Return to QUINDOL"), this);
    returnButton->setObjectName(QStringLiteral("Command1"));
    returnButton->setDefault(true);
    connect(returnButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addSpacing(40);
    layout->addWidget(returnButton, 0, Qt::AlignCenter);
    layout->addSpacing(40);
    // The width is fixed at 420, and the height follows the layout: menu bar, button and two
    // 40-pixel gaps.
    resize(420, sizeHint().height());
}

void showLocalPrograms(QWidget* parent) {
    const QString path = siteMenusPath();
    const SiteMenus menus = readSiteMenus(path);
    // A read error does not stop the dialog: it still shows the menus parsed before the faulty
    // line.
    if (!menus.error.isEmpty())
        ui().message(QStringLiteral("FormLocal"),
                     QStringLiteral("The site menus could not be read completely from ") + path +
                         QStringLiteral(" (") + menus.error + QStringLiteral(")."),
                     MsgIcon::Warning);

    FormLocal form(menus, [](const QString& name) { MiscRunBatch(name); }, parent);
    MiscCenterForm(form);
    form.exec();
}

}  // namespace quindol
