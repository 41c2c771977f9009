#include "ProgressTable.h"

#include "FieldFormat.h"

namespace kesa {

std::string progressStart() {
    return "\n     L      CONVERGENCE     OD INDEX     AUTOCORR INDEX\n\n " + integerField(0, 5)
           + progressRowValues(1.0, 1.0, 1.0);
}

std::string progressRowStart(int l) { return "\n " + integerField(l, 5); }

std::string progressRowValues(double convergence, double odIndex, double autocorrelationIndex) {
    return fixedField(convergence, 15, 5) + fixedField(odIndex, 15, 5) + fixedField(autocorrelationIndex, 15, 5);
}

}  // namespace kesa
