/*
 * Holds the one installed UI service pointer; ui() asserts in debug builds that one has been set.
 */
#include "core/UiServices.h"

#include <QtGlobal>

namespace quindol {

namespace {
UiServices* installed = nullptr;
}

UiServices& ui() {
    Q_ASSERT_X(installed, "ui()", "no UI service installed");
    return *installed;
}

void setUi(UiServices* services) { installed = services; }

}  // namespace quindol
