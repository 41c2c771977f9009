#pragma once

#include <QString>
#include <functional>

namespace quindol {

// Help > Print Documentation: writes "PCL.BAT" into WorkDir with the one command that sends
// the printer-ready manual "QUINDOL.PCL" to the printer unchanged, then runs it through
// `runBatch` (MiscRunBatch in the program). A failure to write it shows an error box titled
// "MenuPrint" and runs nothing.
void printDocumentation(const std::function<void(const QString& batchName)>& runBatch);

// The line written into PCL.BAT.
QString printDocumentationCommand();

}  // namespace quindol
