/*
 * Turns the argument list of quindol-import into a CommandLine and runs it. parseCommandLine walks
 * the arguments once. It takes the next argument as the value of each of --format, --phase,
 * --threshold and --title, and it collects every other word not starting with "-" as a file name.
 * The first usage error ends the walk and is returned in place of a command. runCommandLine prints
 * the usage on such an error; otherwise it lists the input through describeInput or imports it
 * through runImport, and turns any exception into exit status 1.
 */
#include "CommandLine.h"

#include "ImportFailure.h"

#include <charconv>
#include <cmath>

namespace import {

const char* const kUsage =
    "Usage: quindol-import IN OUT [options]\n"
    "       quindol-import --list IN\n"
    "\n"
    "Imports measured data into the files of QUINDOL:\n"
    "  EBSD maps (.ang, .ctf)                  -> orientation file (Bunge angles, one phase)\n"
    "  pole figures (.epf/.raw popLA, .xrdml)  -> pole-figure file (5 x 5 degree grid)\n"
    "\n"
    "Options:\n"
    "  --format F      layout of IN: ang, ctf, epf, raw or xrdml\n"
    "                  (default: by the extension of IN, else by its first line)\n"
    "  --phase N       phase of the map to import (default: the map's only phase)\n"
    "  --threshold X   keep points with confidence index >= X (.ang) or MAD <= X (.ctf);\n"
    "                  0 keeps every indexed point (default)\n"
    "  --weight        weight orientations by confidence index (.ang) or band contrast (.ctf)\n"
    "  --title TEXT    title of the orientation file (default: phase name and file name)\n"
    "  --list          print the layout and the phases or reflections of IN, write nothing\n"
    "  -h, --help      this text\n"
    "\n"
    "Points not indexed (phase 0, no solution) are skipped and counted. OUT is written whole\n"
    "or not at all. Exit status: 0 done, 1 the input cannot be imported (the reason names\n"
    "the file, line and column), 2 a usage error.\n";

namespace {

// Accepts only text that from_chars reads whole as a finite double: "12" and "1e3" pass, while
// "12abc", " 12", "+1" and "inf" do not.
std::optional<double> number(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<InputFormat> formatOf(const std::string& word) {
    if (word == "ang") return InputFormat::Ang;
    if (word == "ctf") return InputFormat::Ctf;
    // "raw" goes to the same popLA reader as "epf".
    if (word == "epf" || word == "raw") return InputFormat::Epf;
    if (word == "xrdml") return InputFormat::Xrdml;
    return std::nullopt;
}

}  // namespace

CommandLineRead parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineRead read;
    CommandLine c;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Takes the next argument as the option's value by advancing the loop index, whatever that
        // argument looks like, so "--title --list" sets the title to "--list". It yields nothing
        // only when the option is the last argument.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (a == "-h" || a == "--help") {
            c.help = true;
        } else if (a == "--list") {
            c.list = true;
        } else if (a == "--weight") {
            c.options.weight = true;
        } else if (a == "--format" || a == "--phase" || a == "--threshold" || a == "--title") {
            const std::optional<std::string> v = value();
            if (!v) {
                read.error = a + " needs a value";
                return read;
            }
            if (a == "--title") {
                c.options.title = *v;
            } else if (a == "--format") {
                const std::optional<InputFormat> f = formatOf(*v);
                if (!f) {
                    read.error = "--format " + *v + ": the layouts are ang, ctf, epf, raw and xrdml";
                    return read;
                }
                c.options.format = *f;
            } else {
                const std::optional<double> n = number(*v);
                // The value must be whole: "2", "2.0" and "2e0" give phase 2, while "2.5" and "0"
                // are refused.
                if (a == "--phase" && (!n || *n != std::floor(*n) || *n < 1 || *n > 1000)) {
                    read.error = "--phase " + *v + ": the phase is a number of 1 to 1000";
                    return read;
                }
                if (a == "--threshold" && (!n || *n < 0)) {
                    read.error = "--threshold " + *v + ": the threshold is a number, 0 or more";
                    return read;
                }
                (a == "--phase" ? c.options.phase = static_cast<int>(*n) : 0);
                if (a == "--threshold") c.options.threshold = *n;
            }
        } else if (a.size() > 1 && a.front() == '-') {
            read.error = "unknown option " + a;
            return read;
        } else {
            files.push_back(a);
        }
    }
    // With --help the file count is not checked, so "quindol-import -h" alone succeeds. Otherwise
    // --list wants exactly one file and an import exactly two, in the order input, output.
    if (!c.help) {
        const std::size_t wanted = c.list ? 1 : 2;
        if (files.size() != wanted) {
            read.error = c.list ? "--list takes one file" : "an input file and an output file are needed";
            return read;
        }
        c.options.input = files[0];
        if (!c.list) c.options.output = files[1];
    }
    read.command = c;
    return read;
}

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const CommandLineRead read = parseCommandLine(arguments);
    // An error leaves command empty, so exit status 2 follows before help, list or import is
    // looked at.
    if (!read.command) {
        err << "quindol-import: " << read.error << "\n\n" << kUsage;
        return 2;
    }
    const CommandLine& c = *read.command;
    if (c.help) {
        out << kUsage;
        return 0;
    }
    try {
        if (c.list) {
            for (const std::string& line : describeInput(c.options.input, c.options.format)) out << line << '\n';
        } else {
            runImport(c.options, [&out](const std::string& line) { out << line << '\n'; });
        }
    } catch (const std::exception& failure) {
        // Flushing out first puts the lines the import has already reported ahead of the failure
        // message when both streams reach the same terminal.
        out.flush();
        err << "quindol-import: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace import
