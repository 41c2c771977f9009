#pragma once

#include "Figure.h"
#include "ProgramRun.h"

#include <filesystem>
#include <string>

// The output devices of the plotting workbenches and how a figure reaches each of them.
namespace drawing {

// The device list: printers 0 to 2, the screen 3, black-and-white EPS 4 and PostScript 5.
enum Device { LaserPrinter = 0, InkJetPrinter = 1, PostScriptPrinter = 2, Screen = 3, EpsFile = 4, PsFile = 5 };

// The list's text of a device 0 to 5 ("VGA monitor (for check only)"), "?" for another number.
const char* deviceName(int device);

// The devices that need the desktop: the window and the printers.
class InteractiveOutput {
public:
    virtual ~InteractiveOutput() = default;
    // Shows the figure until its window is closed; empty, or why it could not be shown.
    virtual std::string show(const Figure& figure, const std::string& program) = 0;
    // Prints it in black and white through the platform's printing; empty, or why not.
    virtual std::string print(const Figure& figure, const std::string& program) = 0;
};

// Removes "<stem>.EPS" and "<stem>.PS" in `directory`, the files an earlier run may have left.
void removeEarlierPlots(const std::filesystem::path& directory, const std::string& stem);

// Puts the figure on `device`: "<stem>.EPS" or "<stem>.PS" in `directory`, the window or a
// printer, and says so in the listing. A device that fails ends the run (ProgramFailure).
void deliver(int device, const Figure& figure, const std::filesystem::path& directory, const std::string& stem,
             const std::string& program, InteractiveOutput& interactive, const programs::Report& say);

}  // namespace drawing
