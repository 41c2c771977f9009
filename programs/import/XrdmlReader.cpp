#include "XrdmlReader.h"

#include "Fields.h"
#include "ImportFailure.h"
#include "ProgramFiles.h"
#include "XmlPull.h"

#include <cmath>
#include <map>
#include <optional>

namespace import {

namespace {

// Far beyond any measurement's export; a larger file is not one.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 28;

struct Axis {
    std::optional<double> common, start, end;
    std::vector<double> list;
    long line = 0;
};

std::vector<double> numbers(const XmlPull& xml, const std::string& text, long line, const char* what) {
    std::vector<std::string_view> fields;
    splitFields(text, fields);
    std::vector<double> values;
    values.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string_view f = fields[i];
        while (!f.empty() && (f.back() == '\n' || f.back() == '\r')) f.remove_suffix(1);
        while (!f.empty() && (f.front() == '\n' || f.front() == '\r')) f.remove_prefix(1);
        if (f.empty()) continue;
        values.push_back(realValue(xml.where(line) + ", value " + std::to_string(values.size() + 1), f, what));
    }
    return values;
}

// The n positions of an axis during a scan of n points.
std::vector<double> positions(const XmlPull& xml, const Axis& axis, std::size_t n, const std::string& name) {
    if (!axis.list.empty()) {
        if (axis.list.size() != n)
            throw ImportFailure(xml.where(axis.line) + ": " + name + " lists " + std::to_string(axis.list.size())
                                + " positions for " + std::to_string(n) + " values");
        return axis.list;
    }
    if (axis.start && axis.end) {
        std::vector<double> p(n);
        for (std::size_t i = 0; i < n; ++i)
            p[i] = n == 1 ? *axis.start : *axis.start + (*axis.end - *axis.start) * static_cast<double>(i) / static_cast<double>(n - 1);
        return p;
    }
    if (axis.common) return std::vector<double>(n, *axis.common);
    throw ImportFailure(xml.where(axis.line) + ": " + name + " gives neither a common position nor start and end");
}

struct Point {
    double tilt, azimuth, value;
};

MeasuredPoleFigure figureOf(const std::vector<Point>& points) {
    std::map<long long, MeasuredScan> byTilt;  // tilts to a millionth of a degree
    for (const Point& p : points) {
        MeasuredScan& scan = byTilt[std::llround(p.tilt * 1e6)];
        scan.tilt = p.tilt;
        scan.azimuth.push_back(p.azimuth);
        scan.value.push_back(p.value);
    }
    MeasuredPoleFigure figure;
    for (auto& [key, scan] : byTilt) figure.scans.push_back(std::move(scan));
    return figure;
}

}  // namespace

std::vector<MeasuredPoleFigure> readXrdmlFile(const std::filesystem::path& path) {
    const programs::InputFile file = programs::readInputFile(path, kLargestFile);
    if (!file.bytes) throw ImportFailure(file.error);
    if (file.bytes->find('\0') != std::string::npos)
        throw ImportFailure(path.string() + " holds a zero byte: this is a binary file, not an XML export");
    XmlPull xml(*file.bytes, path.string());

    std::vector<MeasuredPoleFigure> figures;
    std::vector<std::string> open;
    std::vector<Point> points;
    std::optional<int> h, k, l;
    std::string title;
    std::map<std::string, Axis> axes;
    std::string axisName;
    std::vector<double> values;
    long valuesLine = 0;
    std::string text;
    bool inMeasurement = false;
    long measurementLine = 0;
    int scans = 0;

    for (XmlEvent e = xml.next(); e.kind != XmlEvent::Kind::Done; e = xml.next()) {
        if (e.kind == XmlEvent::Kind::Text) {
            text += e.text;
            continue;
        }
        if (e.kind == XmlEvent::Kind::Start) {
            open.push_back(e.name);
            text.clear();
            if (e.name == "xrdMeasurement") {
                inMeasurement = true;
                measurementLine = e.line;
                points.clear();
                h.reset(), k.reset(), l.reset();
                title.clear();
                scans = 0;
            } else if (e.name == "dataPoints") {
                axes.clear();
                values.clear();
                valuesLine = e.line;
            } else if (e.name == "positions") {
                axisName.clear();
                for (const auto& [key, value] : e.attributes)
                    if (key == "axis") axisName = value;
                axes[axisName].line = e.line;
            }
            continue;
        }
        // the end of an element: its text is complete
        const std::string name = e.name;
        open.pop_back();
        const std::string parent = open.empty() ? std::string() : open.back();
        const auto one = [&](const char* what) {
            const std::vector<double> v = numbers(xml, text, e.line, what);
            if (v.size() != 1) throw ImportFailure(xml.where(e.line) + ": <" + name + "> holds " + std::to_string(v.size()) + " values, one expected");
            return v.front();
        };
        if (inMeasurement && parent == "hkl" && (name == "h" || name == "k" || name == "l")) {
            const double v = one("Miller index");
            if (v != std::floor(v) || std::fabs(v) > 99) throw ImportFailure(xml.where(e.line) + ": the Miller index " + text + " is not a whole number of -99 to 99");
            std::optional<int>& index = name == "h" ? h : name == "k" ? k : l;
            if (!index) index = static_cast<int>(v);
        } else if (inMeasurement && name == "entry" && parent == "comment" && title.empty()) {
            title = std::string(trimmedView(text));
        } else if (parent == "positions" && name == "commonPosition") {
            axes[axisName].common = one("position");
        } else if (parent == "positions" && name == "startPosition") {
            axes[axisName].start = one("position");
        } else if (parent == "positions" && name == "endPosition") {
            axes[axisName].end = one("position");
        } else if (parent == "positions" && name == "listPositions") {
            axes[axisName].list = numbers(xml, text, e.line, "position");
        } else if (parent == "dataPoints" && (name == "intensities" || name == "counts")) {
            values = numbers(xml, text, e.line, "intensity");
            valuesLine = e.line;
        } else if (name == "dataPoints" && inMeasurement) {
            ++scans;
            const char* tiltName = axes.count("Psi") ? "Psi" : axes.count("Chi") ? "Chi" : nullptr;
            if (!tiltName) throw ImportFailure(xml.where(e.line) + ": scan " + std::to_string(scans) + " has no positions of the tilt axis (Psi or Chi)");
            if (!axes.count("Phi")) throw ImportFailure(xml.where(e.line) + ": scan " + std::to_string(scans) + " has no positions of the rotation axis (Phi)");
            if (values.empty()) throw ImportFailure(xml.where(valuesLine) + ": scan " + std::to_string(scans) + " has no intensities");
            const std::vector<double> tilt = positions(xml, axes[tiltName], values.size(), tiltName);
            const std::vector<double> azimuth = positions(xml, axes["Phi"], values.size(), "Phi");
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (tilt[i] < -1e-6 || tilt[i] > 90.0 + 1e-6)
                    throw ImportFailure(xml.where(axes[tiltName].line) + ": the tilt " + std::to_string(tilt[i]) + " lies outside 0 to 90 degrees");
                points.push_back({std::fabs(tilt[i]), azimuth[i], values[i]});
            }
        } else if (name == "xrdMeasurement") {
            inMeasurement = false;
            if (points.empty()) throw ImportFailure(xml.where(measurementLine) + ": the measurement holds no scan");
            MeasuredPoleFigure figure = figureOf(points);
            figure.h = h.value_or(0), figure.k = k.value_or(0), figure.l = l.value_or(0);
            figure.title = title.empty() ? path.filename().string() : title;
            figures.push_back(std::move(figure));
        }
        text.clear();
    }
    if (figures.empty()) throw ImportFailure(path.string() + ": no <xrdMeasurement> with scans: this is not a texture measurement");
    return figures;
}

}  // namespace import
