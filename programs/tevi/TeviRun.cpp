#include "TeviRun.h"

#include "ConfigurationLines.h"
#include "LineEnds.h"
#include "ListInput.h"
#include "PoleFigureFile.h"
#include "ProgramRun.h"

#include <sstream>

namespace tevi {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "TEVI.CFG";
constexpr const char* kInputName = "TEVI.INP";
constexpr const char* kListingName = "TEVI.LST";
constexpr const char* kResultName = "TEVI.XMU";

// Far beyond any file of 42 pole figures.
constexpr std::uintmax_t kLargestInput = std::uintmax_t{64} << 20;

using programs::formatted;
using RunFailure = programs::ProgramFailure;

// "TEVI.CFG": 0 200, the literal "From MAC/Unix to PC", the data file copied to "TEVI.INP".
std::string dataFileOf(const std::string& configuration) {
    std::istringstream in(configuration);
    kesa::LineReader lines(in);
    std::optional<std::string> line;
    for (int n = 1; n <= 3; ++n)
        if (!(line = lines.next()))
            throw RunFailure("cannot use the configuration file " + std::string(kConfigurationName) + ": the file ends after line "
                             + std::to_string(n - 1) + "; the data file stands on line 3");
    return texture::unquotedLine(*line);
}

void runSteps(const fs::path& directory, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("TEVI - a pole-figure file rewritten with DOS line ends (carriage return, line feed)");
    say();

    // The result of an earlier run goes first, so a failed run leaves none that looks current.
    std::error_code ignored;
    fs::remove(directory / kResultName, ignored);

    say("Data file          : " + dataFileOf(programs::inputText(directory / kConfigurationName, "the configuration file", 1u << 20)));
    const std::string bytes = programs::inputText(directory / kInputName, "the pole-figure file", kLargestInput);
    if (bytes.find('\0') != std::string::npos)
        throw RunFailure(std::string(kInputName) + " holds zero bytes: it is no text file");
    const DosLines dos = dosLineEnds(bytes);
    if (dos.lines == 0) throw RunFailure(std::string(kInputName) + " holds no line before its end");

    say(formatted("Input              : %s, %zu bytes", kInputName, bytes.size()));
    say(formatted("Line ends found    : %ld Macintosh (CR), %ld Unix (LF), %ld DOS (CR LF)", dos.found.macintosh,
                  dos.found.unix, dos.found.dos));
    if (!dos.lastLineEnded) say("The last line had no line end; it gets one.");
    if (dos.endMark)
        say(formatted("Line %ld holds the end mark \"$\": it is left out, with the %ld line(s) after it.", *dos.endMark,
                      dos.linesAfterEndMark));

    std::istringstream figures(dos.text);
    const programs::PoleFigureRead read = programs::readPoleFigureFile(figures, 1000);
    if (read.error.empty())
        say(formatted("Pole figures       : %zu in the 5 x 5 degree layout", read.figures.size()));
    else
        say("Note: the lines do not read as pole figures of the 5 x 5 degree layout (" + read.error
            + "); they are rewritten all the same.");
    say();

    if (!programs::writeWholeFile(directory / kResultName, dos.text))
        throw RunFailure("cannot write the result file " + (directory / kResultName).string());
    say(formatted("Written: %s  %ld lines as they stand, each ended by CR LF", kResultName, dos.lines));
}

}  // namespace

int runTevi(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    return programs::runProgram("TEVI", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report); });
}

}  // namespace tevi
