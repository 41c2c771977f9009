#include "editor/TextFile.h"

#include "core/files/WholeFile.h"

#include <QFile>
#include <QStringDecoder>

namespace quindol {

namespace {

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// A file counts as DOS when its first line end is CR LF.
bool usesDosLineEnds(const QByteArray& bytes) {
    const qsizetype lf = bytes.indexOf('\n');
    return lf > 0 && bytes.at(lf - 1) == '\r';
}

}  // namespace

std::optional<TextFileContents> readTextFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return std::nullopt;
    }

    TextFileContents contents;
    QStringDecoder utf8(QStringDecoder::Utf8);
    contents.text = utf8.decode(bytes);
    if (utf8.hasError()) {
        // Not UTF-8: keep every byte as one character so that a save gives the same bytes back.
        contents.format.utf8 = false;
        contents.text = QString::fromLatin1(bytes);
    }
    if (usesDosLineEnds(bytes)) {
        contents.format.lineBreak = QStringLiteral("\r\n");
        contents.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return contents;
}

bool writeTextFile(const QString& path, const QString& text, const TextFileFormat& format,
                   QString* error) {
    QString out = text + QLatin1Char('\n');
    if (format.lineBreak != QLatin1String("\n")) out.replace(QLatin1Char('\n'), format.lineBreak);
    const QByteArray bytes = format.utf8 ? out.toUtf8() : out.toLatin1();

    // Written whole, so a failed save leaves the old file intact; a writable file in a
    // read-only directory is still saved, in place.
    const QString problem = writeWholeFile(path, bytes, InPlaceFallback::Allowed);
    if (!problem.isEmpty()) setError(error, problem);
    return problem.isEmpty();
}

}  // namespace quindol
