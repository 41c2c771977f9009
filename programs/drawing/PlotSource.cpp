#include "PlotSource.h"

#include "BinaryOdf.h"
#include "PoleFigureFile.h"
#include "ProgramFiles.h"
#include "ProgramRun.h"

#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>

namespace drawing {
namespace {

bool isCubic(int crystalCode) { return crystalCode == 6 || crystalCode == 7; }

std::string greek(const std::string& name) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"phi1", "φ1"}, {"phi2", "φ2"},  {"PHI", "Φ"},   {"Phi", "Φ"},     {"phi", "φ"},     {"omega", "ω"},
        {"alpha", "α"}, {"beta", "β"},   {"gamma", "γ"}, {"psi", "ψ"},     {"PSI", "Ψ"},     {"theta", "θ"},
        {"THETA", "Θ"}, {"kappa", "κ"},  {"sigma", "σ"}, {"chi", "χ"},     {"eta", "η"},     {"nu", "ν"}};
    for (const auto& [plain, letter] : kNames)
        if (name == plain) return letter;
    return name;
}

std::string degreesText(double degrees) {
    std::ostringstream text;
    text << std::round(degrees * 100) / 100;
    return text.str() + "°";
}

std::string millerText(int h, int k, int l) {
    const bool small = std::abs(h) < 10 && std::abs(k) < 10 && std::abs(l) < 10;
    const std::string gap = small ? "" : " ";
    return std::to_string(h) + gap + std::to_string(k) + gap + std::to_string(l);
}

// The two angles of a section's rings and azimuths, by the name of its own angle.
std::pair<std::string, std::string> sectionAxes(const std::string& title) {
    std::string name;
    for (char c : title) {
        if (c == ' ' && name.empty()) continue;
        if (!std::isalnum(static_cast<unsigned char>(c))) break;
        name += c;
    }
    if (name == "phi2") return {"φ1", "Φ"};
    if (name == "phi1") return {"φ2", "Φ"};
    if (name == "PHI" || name == "Phi") return {"φ1", "φ2"};
    return {"azimuth", "polar angle"};
}

SourcePlot fromBlock(const programs::PoleFigureData& data) {
    SourcePlot plot;
    plot.crystalCode = data.crystalCode;
    plot.sampleCode = data.sampleCode;
    GridField& f = plot.field;
    f.rows = {0.0, double(programs::kGridStep), data.rings};
    f.columns = {0.0, data.phiStep, data.azimuths};
    f.wraps = closesTurn(f.columns);
    f.values.reserve(data.values.size());
    for (int v : data.values) f.values.push_back(v / 100.0);
    plot.columnName = "azimuth";
    plot.rowName = "polar angle";
    std::string info = data.info;
    for (char& c : info) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::optional<std::string> section = sectionLabel(data.title);
    if (section && data.h == 0 && data.k == 0 && data.l == 0) {
        plot.kind = PlotKind::Section;
        plot.label = *section;
        std::tie(plot.columnName, plot.rowName) = sectionAxes(data.title);
    } else if (info.rfind("inverse pole figure", 0) == 0) {
        plot.kind = PlotKind::InversePoleFigure;
        plot.label = "IPF [" + millerText(data.h, data.k, data.l) + "]";
    } else if (data.h != 0 || data.k != 0 || data.l != 0) {
        plot.label = "{" + millerText(data.h, data.k, data.l) + "}";
    }
    return plot;
}

PlotSourceRead fromBinaryOdf(const std::string& bytes) {
    const texture::BinaryOdfRead read = texture::readBinaryOdf(bytes);
    if (!read.odf) return {std::nullopt, "the binary ODF cannot be read: " + read.error};
    const texture::BinaryOdf& odf = *read.odf;
    const texture::OdfBox& box = odf.box;
    const bool phi2Sections = isCubic(odf.crystalCode);
    PlotSource source;
    const int step = texture::kNodeStep;
    const int sectionSteps = phi2Sections ? box.phi2Steps : box.phi1Steps;
    const int sections = sectionSteps * step == 360 ? sectionSteps : sectionSteps + 1;  // 360 is 0 again
    const int across = phi2Sections ? box.phi1Nodes() : box.phi2Nodes();
    const bool turn = (across - 1) * step == 360;
    for (int s = 0; s < sections; ++s) {
        SourcePlot plot;
        plot.kind = PlotKind::Section;
        plot.crystalCode = odf.crystalCode;
        plot.sampleCode = odf.sampleCode;
        plot.label = std::string(phi2Sections ? "φ2 = " : "φ1 = ") + degreesText(s * step);
        plot.columnName = phi2Sections ? "φ1" : "φ2";
        plot.rowName = "Φ";
        GridField& f = plot.field;
        f.rows = {0.0, double(step), box.PhiNodes()};
        f.columns = {0.0, double(step), turn ? across - 1 : across};
        f.wraps = turn;
        for (int j = 0; j < box.PhiNodes(); ++j)
            for (int a = 0; a < f.columns.count; ++a) f.values.push_back(phi2Sections ? odf.at(a, j, s) : odf.at(s, j, a));
        source.plots.push_back(std::move(plot));
    }
    source.description = programs::formatted("%d ODF sections %s = const of a binary ODF (crystal code %d, sample code %d)",
                                             sections, phi2Sections ? "φ2" : "φ1", odf.crystalCode, odf.sampleCode);
    return {std::move(source), std::string()};
}

}  // namespace

std::optional<std::string> sectionLabel(const std::string& title) {
    static const std::regex pattern(R"(^\s*([A-Za-z][A-Za-z0-9]*)\s*=\s*([-+]?[0-9]+(\.[0-9]*)?))");
    std::smatch match;
    if (!std::regex_search(title, match, pattern)) return std::nullopt;
    return greek(match[1].str()) + " = " + degreesText(std::stod(match[2].str()));
}

PlotSourceRead plotSourceFromBytes(const std::string& bytes) {
    if (bytes.substr(0, texture::kOdfHeaderBytes).find('\0') != std::string::npos) return fromBinaryOdf(bytes);
    std::istringstream in(bytes);
    const programs::PoleFigureRead read = programs::readPoleFigureFile(in);
    if (!read.error.empty()) return {std::nullopt, read.error};
    if (read.figures.empty()) return {std::nullopt, "the file holds no plot (it is empty or begins with an empty line)"};
    PlotSource source;
    int kinds[3] = {0, 0, 0};
    for (const programs::PoleFigureData& data : read.figures) {
        source.plots.push_back(fromBlock(data));
        ++kinds[static_cast<int>(source.plots.back().kind)];
    }
    static const char* const kNames[] = {"pole figures", "inverse pole figures", "ODF sections"};
    for (int kind = 0; kind < 3; ++kind)
        if (kinds[kind] > 0)
            source.description += (source.description.empty() ? "" : ", ") + std::to_string(kinds[kind]) + " " + kNames[kind];
    return {std::move(source), std::string()};
}

PlotSourceRead readPlotSource(const std::filesystem::path& path) {
    const programs::InputFile input = programs::readInputFile(path, texture::kLargestOdfBytes + (std::uintmax_t{1} << 24));
    if (!input.bytes) return {std::nullopt, input.error};
    return plotSourceFromBytes(*input.bytes);
}

std::vector<BorderLabel> borderLabels(const SourcePlot& plot, const AngleWindow& window) {
    std::vector<BorderLabel> labels;
    if (window.cubicTriangle) return {{0.0, 0.0, "[001]"}, {45.0, 0.0, "[101]"}, {triangleEdge(45.0), 45.0, "[111]"}};
    const double rim = plot.field.rows.last();
    const auto add = [&](double column, const std::string& text) {
        for (const BorderLabel& l : labels)
            if (std::fabs(std::remainder(l.column - column, 360.0)) < 1e-6) return;
        if (window.contains(rim, column)) labels.push_back({rim, column, text});
    };
    switch (plot.kind) {
    case PlotKind::PoleFigure:
        add(0.0, plot.sampleCode == 3 ? "RD" : "X1");
        add(90.0, plot.sampleCode == 3 ? "TD" : "X2");
        break;
    case PlotKind::InversePoleFigure:
        if (plot.crystalCode >= 8) add(0.0, "[2-1-10]"), add(90.0, "[01-10]");
        else if (plot.crystalCode >= 3) add(0.0, "[100]"), add(90.0, "[010]");
        else add(0.0, "x"), add(90.0, "y");
        break;
    case PlotKind::Section:
        // the ends of a sector, the quarters of a whole turn
        if (window.wholeTurn())
            for (double column : {0.0, 90.0, 180.0, 270.0}) add(column, degreesText(column));
        else
            add(window.start, degreesText(window.start)), add(window.end(), degreesText(window.end()));
        break;
    }
    return labels;
}

}  // namespace drawing
