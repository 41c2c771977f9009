/*
 * Holds the code-to-loader registry in one function-local static hash that registration, removal
 * and lookup all share.
 */
#include "app/WorkbenchCatalog.h"

#include <QHash>

namespace quindol {

namespace {
QHash<QString, WorkbenchLoader>& catalog() {
    static QHash<QString, WorkbenchLoader> loaders;
    return loaders;
}
}  // namespace

// Registering a code again replaces its earlier loader.
void registerWorkbench(const QString& code, WorkbenchLoader load) {
    catalog().insert(code, std::move(load));
}

void unregisterWorkbench(const QString& code) { catalog().remove(code); }

WorkbenchLoader workbenchLoader(const QString& code) { return catalog().value(code); }

}  // namespace quindol
