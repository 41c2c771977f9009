/*
 * Probes a measured-data file without importing it. It reads at most the first mebibyte, rejects
 * anything that is not a regular text file, and picks the layout first from the file's extension
 * and only then from its first non-blank line. For a map, it gathers the phase list from the .ang
 * "#" header or the .ctf "Phases" block. For XRDML, it counts the measurement tags. Every failure
 * is reported through the summary's error field, and a map whose header names no phase also counts
 * as a failure.
 */
#include "acquire_convert_display/import/MeasuredDataProbe.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// 2^20 = 1,048,576 bytes. The header search, the binary test and the XRDML tag count all see only
// this much of the file.
constexpr qint64 kLookedAt = qint64{1} << 20;  // the start of the file

// The extension decides first. For example, a .txt file whose first non-blank line starts with "#"
// is taken as .ang, and one starting with "<" is taken as XRDML.
MeasuredLayout layoutOf(const QString& path, const QString& firstLine) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"ang"_s) return MeasuredLayout::Ang;
    if (extension == u"ctf"_s) return MeasuredLayout::Ctf;
    if (extension == u"epf"_s || extension == u"raw"_s) return MeasuredLayout::Epf;
    if (extension == u"xrdml"_s || extension == u"xml"_s) return MeasuredLayout::Xrdml;
    if (firstLine.startsWith(u'#')) return MeasuredLayout::Ang;
    if (firstLine.startsWith(u"Channel Text File"_s)) return MeasuredLayout::Ctf;
    if (firstLine.startsWith(u'<')) return MeasuredLayout::Xrdml;
    return MeasuredLayout::Unknown;
}

// "# Phase 1", "# MaterialName Nickel", "# Symmetry 43" among the leading "#" lines.
QStringList angPhases(const QStringList& lines) {
    QStringList phases;
    QString number, name, symmetry;
    // Each "Phase" line closes the phase before it, and the call after the loop closes the last
    // one. A phase with no Symmetry line shows "?".
    const auto close = [&] {
        if (!number.isEmpty()) phases << number + u"  "_s + name + u"  (symmetry "_s + symmetry + u")"_s;
    };
    for (const QString& line : lines) {
        // Reading stops at the first line without "#", so only the header block is searched.
        if (!line.startsWith(u'#')) break;
        const QString text = line.mid(1).trimmed();
        const QString key = text.section(QRegularExpression(u"\\s+"_s), 0, 0).remove(u':');
        // For "# Phase 1", text is "Phase 1", key is "Phase" and value is "1". With no whitespace
        // in the line, indexOf gives -1, and value becomes the whole text.
        const QString value = text.mid(text.indexOf(QRegularExpression(u"\\s"_s)) + 1).trimmed();
        if (key == u"Phase"_s) {
            close();
            number = value, name.clear(), symmetry = u"?"_s;
        } else if (key == u"MaterialName"_s) {
            name = value;
        } else if (key == u"Symmetry"_s) {
            symmetry = value;
        }
    }
    close();
    return phases;
}

// "Phases <n>", then a line per phase: lengths, angles, name, Laue group.
QStringList ctfPhases(const QStringList& lines) {
    QStringList phases;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        // Only the first "Phases" line counts. The phase lines must follow it directly.
        if (fields.value(0).trimmed() != u"Phases"_s) continue;
        const int count = fields.value(1).trimmed().toInt();
        // With a count of 2, lines i+1 and i+2 become "1  <name>  (Laue group <group>)" and "2
        // ...". The loop stops early if the read part of the file ends first.
        for (int p = 1; p <= count && i + p < lines.size(); ++p) {
            const QStringList phase = lines[i + p].split(u'\t');
            phases << QString::number(p) + u"  "_s + phase.value(2).trimmed() + u"  (Laue group "_s
                          + phase.value(3).trimmed() + u")"_s;
        }
        break;
    }
    return phases;
}

}  // namespace

bool isMap(MeasuredLayout layout) { return layout == MeasuredLayout::Ang || layout == MeasuredLayout::Ctf; }

MeasuredDataSummary probeMeasuredData(const QString& path) {
    MeasuredDataSummary s;
    const QFileInfo info(path);
    // Only a regular file is opened: a FIFO would keep the form waiting.
    if (!info.exists() || !info.isFile()) {
        s.error = path + u" is not a regular file"_s;
        return s;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        s.error = u"cannot open "_s + path;
        return s;
    }
    const QByteArray start = file.read(kLookedAt);
    // A NUL byte anywhere in the first mebibyte marks the file as binary.
    if (start.contains('\0')) {
        s.error = path + u" is a binary file, not a text export"_s;
        return s;
    }
    // Dropping '\r' lets Windows line ends split the same way as '\n' alone.
    const QStringList lines = QString::fromUtf8(start).remove(u'\r').split(u'\n');
    QString first;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) {
            first = line.trimmed();
            break;
        }
    s.layout = layoutOf(path, first);
    switch (s.layout) {
    case MeasuredLayout::Ang:
        s.phases = angPhases(lines);
        s.description = u"EBSD map, .ang layout, %1 phase(s)"_s.arg(s.phases.size());
        break;
    case MeasuredLayout::Ctf:
        s.phases = ctfPhases(lines);
        s.description = u"EBSD map, .ctf layout, %1 phase(s)"_s.arg(s.phases.size());
        break;
    case MeasuredLayout::Epf:
        s.description = u"pole figures, popLA layout (.epf/.raw)"_s;
        break;
    case MeasuredLayout::Xrdml:
        // Both the "<xrdMeasurement " and "<xrdMeasurement>" tag forms are counted, but only
        // within the bytes read.
        s.description = u"pole figures, XRDML export, %1 measurement(s)"_s.arg(start.count("<xrdMeasurement ") + start.count("<xrdMeasurement>"));
        break;
    case MeasuredLayout::Unknown:
        s.error = path + u": the layout is none of .ang, .ctf, .epf/.raw, .xrdml"_s;
        break;
    }
    // The layout and description stay set, but the error makes the file unimportable.
    if (isMap(s.layout) && s.phases.isEmpty()) s.error = path + u": the map's header names no phase"_s;
    return s;
}

}  // namespace quindol
