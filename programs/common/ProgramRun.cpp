#include "ProgramRun.h"

namespace programs {

int runProgram(const std::string& code, const std::filesystem::path& statusDirectory, Listing& listing,
               std::ostream& console, const std::function<void(const Report&)>& steps) {
    const std::string statusProblem = "*** " + code + " ERROR: cannot write the status file in " + statusDirectory.string();
    if (!writeStatus(statusDirectory, 0)) {
        listing.line(statusProblem);
        console << statusProblem << '\n';
        return 1;
    }
    const Report report = [&](const std::string& text) {
        listing.line(text);
        console << text << '\n';
    };
    try {
        steps(report);
    } catch (const std::exception& error) {
        const std::string text = "*** " + code + " ERROR: " + error.what();
        listing.line();
        listing.line(text);
        listing.line("*** No results; the run ends with status 0.");
        console << '\n' << text << '\n' << std::flush;
        return 1;
    }
    if (!writeStatus(statusDirectory, 1)) {
        listing.line(statusProblem);
        console << statusProblem << '\n';
        return 1;
    }
    return 0;
}

std::string inputText(const std::filesystem::path& path, const std::string& what, std::uintmax_t limit) {
    InputFile file = readInputFile(path, limit);
    if (!file.bytes) throw ProgramFailure("cannot read " + what + ": " + file.error);
    return std::move(*file.bytes);
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string describeRead(const kesa::ReadOutcome& outcome) {
    if (outcome.status == kesa::ReadStatus::EndOfFile)
        return "the file ends at line " + std::to_string(outcome.line) + " where more values are expected";
    return "line " + std::to_string(outcome.line) + ": \"" + kesa::visibleText(outcome.token) + "\" is not "
           + (outcome.wantedInteger ? "an integer" : "a number");
}

}  // namespace programs
