#pragma once

#include <QString>
#include <functional>

namespace quindol {

// Help > Print Documentation: writes "PCL.BAT" into WorkDir with the one command that sends
// the printer-ready manual "QUINDOL.PCL" to the printer unchanged, then runs it through
// `runBatch` (MiscRunBatch in the program). When the manual is not installed or there is no
// printing command, a box titled "MenuPrint" says so and nothing is written or run; a failure
// to write the batch file shows an error box with that title and runs nothing.
void printDocumentation(const std::function<void(const QString& batchName)>& runBatch);

// Why the manual cannot be sent to a printer here, or empty when it can.
QString printDocumentationObstacle();

// The line written into PCL.BAT.
QString printDocumentationCommand();

}  // namespace quindol
