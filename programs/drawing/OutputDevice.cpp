#include "OutputDevice.h"

#include "CairoFiles.h"

namespace drawing {

namespace fs = std::filesystem;

const char* deviceName(int device) {
    static const char* const kNames[] = {"HP Laser Jet", "HP Ink Jet", "BW Postscript Printer",
                                         "VGA monitor (for check only)", "BW EPS on File (fn.eps)", "BW PS on File (fn.ps)"};
    return device >= 0 && device <= 5 ? kNames[device] : "?";
}

void removeEarlierPlots(const fs::path& directory, const std::string& stem) {
    // Files and links only: a directory that happens to bear the name is not an earlier plot.
    std::error_code ignored;
    for (const char* extension : {".EPS", ".PS"}) {
        const fs::path path = directory / (stem + extension);
        if (!fs::is_directory(fs::symlink_status(path, ignored))) fs::remove(path, ignored);
    }
}

void deliver(int device, const Figure& figure, const fs::path& directory, const std::string& stem,
             const std::string& program, InteractiveOutput& interactive, const programs::Report& say) {
    std::string problem;
    switch (device) {
    case EpsFile:
        problem = writeEps(directory / (stem + ".EPS"), figure, program);
        if (problem.empty()) say("Written: " + stem + ".EPS (black-and-white Encapsulated PostScript)");
        break;
    case PsFile:
        problem = writePs(directory / (stem + ".PS"), figure, program);
        if (problem.empty()) say("Written: " + stem + ".PS (black-and-white PostScript, A4)");
        break;
    case Screen:
        problem = interactive.show(figure, program);
        if (problem.empty()) say("Shown on the screen.");
        break;
    default:
        problem = interactive.print(figure, program);
        if (problem.empty()) say("Sent to the printer.");
        break;
    }
    if (!problem.empty()) throw programs::ProgramFailure(problem);
}

}  // namespace drawing
