/*
 * Imports one measured-data file into the suite's formats. runImport refuses a missing input or
 * output path and an output that is the input, settles the layout (given, or found by
 * detectFormat), then sends EBSD maps to importMap and diffractometer pole figures to
 * importPoleFigures. importMap streams the map's points one at a time through the indexed, phase
 * and threshold filters into an OrientationFileWriter, counts every skipped point, and commits
 * only after its final checks pass. importPoleFigures reads all figures at once and writes the
 * text built by poleFigureOutput as one file. describeInput uses the same readers to list a file's
 * phases or reflections and writes nothing.
 */
#include "ImportRun.h"

#include "AngReader.h"
#include "CtfReader.h"
#include "EpfReader.h"
#include "Fields.h"
#include "ImportFailure.h"
#include "OrientationFileWriter.h"
#include "PoleFigureOutput.h"
#include "SymmetryCodes.h"
#include "TextLines.h"
#include "XrdmlReader.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>

namespace import {

namespace fs = std::filesystem;
using programs::formatted;

namespace {

// Lowercased byte by byte so that "MAP.CTF" and "map.ctf" both give ".ctf"; the cast to unsigned
// char keeps std::tolower defined for bytes above 127.
std::string lowerExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// Every format other than Ang gets the .ctf reader, so callers pass only Ang or Ctf here.
std::unique_ptr<EbsdReader> mapReader(TextLines& lines, InputFormat format) {
    if (format == InputFormat::Ang) return std::make_unique<AngReader>(lines);
    return std::make_unique<CtfReader>(lines);
}

// fs::equivalent reports failure through `error` instead of throwing when a path does not exist,
// as a new output usually does; the fallback then compares the weakly canonical forms, which
// resolve the existing part of each path, so a relative and an absolute spelling of one file still
// match.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

// Phase 0 stands for the map's only phase; with several, the failure lists them as "1 A, 2 B" so
// the user can choose. A non-zero phase is looked up by its header number, not by its position in
// the list.
const EbsdPhase& chosenPhase(const EbsdReader& map, int phase, const std::string& file) {
    const std::vector<EbsdPhase>& phases = map.phases();
    if (phase == 0) {
        if (phases.size() == 1) return phases.front();
        std::string names;
        for (const EbsdPhase& p : phases) names += formatted("%s%d %s", names.empty() ? "" : ", ", p.number, p.name.c_str());
        throw ImportFailure(file + formatted(" holds %zu phases (", phases.size()) + names + "): choose one");
    }
    for (const EbsdPhase& p : phases)
        if (p.number == phase) return p;
    throw ImportFailure(file + formatted(": there is no phase %d in its header", phase));
}

// UTF-8 text cut to at most `bytes` bytes without splitting a character.
std::string cutText(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void importMap(const ImportOptions& o, InputFormat format, const programs::Report& say) {
    TextLines lines(o.input);
    const std::unique_ptr<EbsdReader> map = mapReader(lines, format);
    // The header is parsed, and the phase and options are checked, before the
    // OrientationFileWriter is created below, so a bad header or option fails before any output is
    // opened.
    const EbsdPhase& phase = chosenPhase(*map, o.phase, o.input.string());
    const QualityMeasure quality = map->quality();
    if (o.threshold > 0.0 && !quality.measured)
        throw ImportFailure(o.input.string() + " has no " + quality.name + " column for the threshold");
    if (o.weight && !quality.weightMeasured)
        throw ImportFailure(o.input.string() + " has no " + quality.weightName + " column to weight by");
    // A negative threshold is refused; 0 means no threshold, and only a value above 0 is compared
    // with the points.
    if (o.threshold < 0.0) throw ImportFailure(formatted("the quality threshold %g is negative", o.threshold));

    say(formatted("Map                : %s (%s layout), %zu phase%s", o.input.string().c_str(), map->layout(),
                  map->phases().size(), map->phases().size() == 1 ? "" : "s"));
    for (const EbsdPhase& p : map->phases())
        say(formatted("  phase %d  %-20s symmetry %2d -> crystal code %2d %s", p.number, p.name.c_str(), p.vendorSymmetry,
                      p.crystalCode, crystalCodeName(p.crystalCode).c_str()));
    say(formatted("Phase imported     : %d %s", phase.number, phase.name.c_str()));
    if (o.threshold > 0.0)
        say(formatted("Quality threshold  : %s %s %g", quality.name.c_str(), quality.higherIsBetter ? ">=" : "<=", o.threshold));
    else
        say("Quality threshold  : none");
    say(std::string("Weights            : ") + (o.weight ? quality.weightName : std::string("1 for every orientation")));

    texture::OrientationListHeader header;
    // The default title joins the phase and file names, e.g. "Nickel from scan.ang"; either title
    // is cut to 75 bytes at a character boundary.
    header.title = cutText(o.title.empty() ? phase.name + " from " + o.input.filename().string() : o.title, 75);
    header.name = o.output.filename().string();
    header.crystalCode = phase.crystalCode;
    header.sampleCode = 1;
    header.lattice = phase.lattice;
    header.defaultFwhm = kImportedFwhm;
    header.conventionLetter = 'B';

    // Timing starts before the writer opens its file, so the reported seconds include creating,
    // streaming and committing it.
    const auto start = std::chrono::steady_clock::now();
    OrientationFileWriter out(o.output, header);
    // ofPhase counts every point that carries the chosen phase number, indexed or not;
    // phaseZeroSolved counts unindexed points with phase 0 whose solved flag is set. Both only
    // feed the checks after the loop.
    unsigned long long points = 0, unindexed = 0, otherPhase = 0, belowThreshold = 0, phaseZeroSolved = 0, ofPhase = 0;
    EbsdPoint p;
    while (map->next(p)) {
        ++points;
        if (p.phase == phase.number) ++ofPhase;
        // The tests run in this order so each point lands in exactly one tally (not indexed, other
        // phase, below threshold, or written), and those four add up to `points`.
        if (!p.indexed) {
            ++unindexed;
            if (p.phase == 0 && p.solved) ++phaseZeroSolved;
            continue;
        }
        if (p.phase != phase.number) {
            ++otherPhase;
            continue;
        }
        // Which side fails depends on the measure: with higherIsBetter, a threshold of 0.1 skips a
        // quality of 0.05; without it, a threshold of 1.2 skips 1.5. A value equal to the
        // threshold is kept.
        if (o.threshold > 0.0 && (quality.higherIsBetter ? p.quality < o.threshold : p.quality > o.threshold)) {
            ++belowThreshold;
            continue;
        }
        // A negative weight stops the whole import at that point's line, before any commit,
        // instead of skipping the point.
        if (o.weight && p.weight < 0.0)
            throw ImportFailure(lines.where() + formatted(": the %s %g is negative and cannot weigh", quality.weightName.c_str(), p.weight));
        out.add(p.bunge, o.weight ? p.weight : 1.0);
    }
    if (points == 0) throw ImportFailure(o.input.string() + " holds no point after its header");
    // Checked before the general empty-result test below, so that a map whose chosen phase never
    // appears, while solved points carry phase 0, gets a message naming that cause.
    if (ofPhase == 0 && phaseZeroSolved > 0)
        throw ImportFailure(o.input.string() + formatted(": every point of phase %d has the phase number 0, which marks points without a "
                                      "solution; an export that writes 0 for the phases of a single-phase map needs its "
                                      "phase column set to 1", phase.number));
    // Reached when every point was skipped; the output has not been committed.
    if (out.count() == 0)
        throw ImportFailure(o.input.string() + formatted(": no point of the %llu is an indexed point of phase %d that passes the threshold", points,
                                      phase.number));
    // commit fills in the orientation count in the header, so it must follow the last add.
    out.commit();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    say(formatted("Points             : %llu", points));
    say(formatted("  not indexed      : %llu (skipped)", unindexed));
    say(formatted("  other phases     : %llu (skipped)", otherPhase));
    say(formatted("  below threshold  : %llu (skipped)", belowThreshold));
    say(formatted("  written          : %llu", static_cast<unsigned long long>(out.count())));
    say(formatted("Written            : %s (orientation file, Bunge, crystal code %d, in %.2f s)", o.output.string().c_str(),
                  phase.crystalCode, seconds));
}

// Unlike importMap, this reads every figure and builds the whole text in memory first;
// poleFigureOutput throws for a figure with no whole ring before anything is written.
void importPoleFigures(const ImportOptions& o, InputFormat format, const programs::Report& say) {
    const std::vector<MeasuredPoleFigure> figures = format == InputFormat::Epf ? readEpfFile(o.input) : readXrdmlFile(o.input);
    const PoleFigureOutput out = poleFigureOutput(figures, o.input.filename().string());
    say(formatted("Pole figures       : %s (%s layout), %zu reflection%s", o.input.string().c_str(), formatName(format),
                  figures.size(), figures.size() == 1 ? "" : "s"));
    for (const std::string& line : out.report) say(line);
    if (!programs::writeWholeFile(o.output, out.text)) throw ImportFailure("cannot write " + o.output.string());
    say("Written            : " + o.output.string() + " (pole-figure file, 5 x 5 degree grid)");
}

}  // namespace

// Automatic, or any value not listed, falls to "unknown".
const char* formatName(InputFormat format) {
    switch (format) {
    case InputFormat::Ang: return ".ang";
    case InputFormat::Ctf: return ".ctf";
    case InputFormat::Epf: return ".epf";
    case InputFormat::Xrdml: return ".xrdml";
    default: return "unknown";
    }
}

InputFormat detectFormat(const fs::path& path) {
    // Opening through TextLines and reading to the first non-blank line come before the extension
    // test, so a file that TextLines refuses (not a regular file, a zero byte, an overlong line)
    // fails even when its extension is known.
    TextLines lines(path);
    std::string_view first;
    while (lines.next(first) && trimmedView(first).empty()) {}
    const std::string extension = lowerExtension(path);
    // The extension decides first; .raw counts as .epf and .xml as .xrdml.
    if (extension == ".ang") return InputFormat::Ang;
    if (extension == ".ctf") return InputFormat::Ctf;
    if (extension == ".epf" || extension == ".raw") return InputFormat::Epf;
    if (extension == ".xrdml" || extension == ".xml") return InputFormat::Xrdml;
    // By content only: a leading '#' means .ang, "Channel Text File" means .ctf, and '<', also
    // after a UTF-8 byte-order mark, means .xrdml. .epf has no content test, and an empty or
    // all-blank file leaves this text empty and fails.
    const std::string_view text = trimmedView(first);
    if (text.substr(0, 1) == "#") return InputFormat::Ang;
    if (text.substr(0, 17) == "Channel Text File") return InputFormat::Ctf;
    if (text.substr(0, 1) == "<" || text.substr(0, 4) == "\xEF\xBB\xBF<") return InputFormat::Xrdml;
    throw ImportFailure(path.string() + ": the layout is none of .ang, .ctf, .epf/.raw, .xrdml (by its name or its first line)");
}

std::vector<std::string> describeInput(const fs::path& path, InputFormat format) {
    // Automatic is resolved here as runImport resolves it, so the listing names the layout the
    // import would use.
    if (format == InputFormat::Automatic) format = detectFormat(path);
    std::vector<std::string> lines{std::string("layout ") + formatName(format)};
    if (format == InputFormat::Ang || format == InputFormat::Ctf) {
        TextLines text(path);
        // The reader is asked only for its phases; next() is never called here.
        const std::unique_ptr<EbsdReader> map = mapReader(text, format);
        for (const EbsdPhase& p : map->phases())
            lines.push_back(formatted("phase %d  %s  symmetry %d -> crystal code %d %s", p.number, p.name.c_str(),
                                      p.vendorSymmetry, p.crystalCode, crystalCodeName(p.crystalCode).c_str()));
    } else {
        // The range-for binds the returned vector to a reference, so the temporary lives through
        // the whole loop.
        for (const MeasuredPoleFigure& f : format == InputFormat::Epf ? readEpfFile(path) : readXrdmlFile(path))
            lines.push_back(formatted("reflection %d %d %d  %zu scans  %s", f.h, f.k, f.l, f.scans.size(), f.title.c_str()));
    }
    return lines;
}

void runImport(const ImportOptions& options, const programs::Report& report) {
    if (options.input.empty()) throw ImportFailure("no input file is named");
    if (options.output.empty()) throw ImportFailure("no output file is named");
    // Checked before anything is read, since importMap writes the output while it is still
    // streaming the input.
    if (sameFile(options.input, options.output))
        throw ImportFailure("the output " + options.output.string() + " would replace the input itself");
    // Ang and Ctf are maps; every other resolved layout (Epf, Xrdml) takes the pole-figure path.
    const InputFormat format = options.format == InputFormat::Automatic ? detectFormat(options.input) : options.format;
    if (format == InputFormat::Ang || format == InputFormat::Ctf)
        importMap(options, format, report);
    else
        importPoleFigures(options, format, report);
}

}  // namespace import
