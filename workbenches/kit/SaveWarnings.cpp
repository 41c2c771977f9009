#include "kit/SaveWarnings.h"

using namespace Qt::StringLiterals;

namespace quindol::kit {

std::function<QString(WorkbenchForm&, DatasetRecord&)> warningsOnSave(const QString& code, Checks checks) {
    for (Check& check : checks) {
        check.resetsPointer = false;  // the busy pointer of the run stays until the run ends
        check.stops = true;           // only the first failure is shown
    }
    return [title = code + u"RunCFG"_s, checks](WorkbenchForm&, DatasetRecord& record) {
        warnReadChecks(record, checks, title);
        return QString();
    };
}

}  // namespace quindol::kit
