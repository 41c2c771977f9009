/*
 * Gives the checks applied to a read configuration: at least one plot, an output device from 0 to
 * 5, and a plotter port from 0 to 4.
 */
#include "acquire_convert_display/plotting/PlotReadChecks.h"

using namespace Qt::StringLiterals;

namespace quindol {

kit::Checks plotReadChecks() {
    using R = DatasetRecord;
    return {{.field = &R::NumPoleFigures, .allowed = Allowed::atLeast(1),
             .message = u"Number of Plots is out of Range"_s, .resetsPointer = false},
            {&R::OutputDevice, Allowed::between(0, 5), u"Output Device is out of Range"_s},
            {&R::PlotterPort, Allowed::between(0, 4), u"Plotter Port is out of Range"_s}};
}

}  // namespace quindol
