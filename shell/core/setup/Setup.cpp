#include "core/setup/Setup.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/files/WholeFile.h"
#include "core/listio/ListReader.h"
#include "core/listio/PlainNumber.h"

namespace quindol {

namespace {
// A lost set-up file gives 200, not the 100 that the Factor menu marks "(default)".
constexpr float kFactorOfLostSetup = 200.0f;
}  // namespace

void MiscReadSetup() {
    ShellState& s = shell();
    s.ErrorFlag = 0;
    ListReader setup(workPath(kSetupFile));
    QString unused;
    float factor = 0.0f;
    if (setup.read(unused) && setup.read(factor)) {
        s.Factor = factor;
        return;
    }
    setup.close();
    ui().setBusyPointer(false);
    ui().beep();
    s.Factor = kFactorOfLostSetup;
    MiscWriteSetup();
    s.ErrorFlag = -1;
}

void MiscWriteSetup() {
    ShellState& s = shell();
    s.ErrorFlag = 0;
    // Comma-separated: the first value is read back as text, which only a comma (or the
    // line end) closes.
    const QByteArray line = "0," + plainNumber(s.Factor).toLatin1() + '\n';
    if (writeWholeFile(workPath(kSetupFile), line).isEmpty()) return;
    ui().setBusyPointer(false);
    ui().beep();
    s.ErrorFlag = -1;
}

}  // namespace quindol
