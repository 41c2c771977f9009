#pragma once

#include "special/SiteMenus.h"

#include <QDialog>
#include <QString>
#include <functional>

namespace quindol {

// "Local Programs (under DOS)": a menu bar of site menus whose entries run the site's
// batch files, and "Return to QUINDOL". The menus come from the installation data.
class FormLocal : public QDialog {
    Q_OBJECT
public:
    using BatchRunner = std::function<void(const QString& batchName)>;

    FormLocal(const SiteMenus& menus, BatchRunner runBatch, QWidget* parent = nullptr);
};

// Special > Local: reads the site menus (a faulty file is reported and what could be read
// is shown), loads FormLocal centred and shows it modally.
void showLocalPrograms(QWidget* parent);

}  // namespace quindol
