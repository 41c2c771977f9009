#include "core/listio/ConfigWriter.h"

#include "core/listio/PlainNumber.h"

namespace quindol {

ConfigWriter::ConfigWriter(const QString& path) : file_(path) {
    if (path.isEmpty() || !file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        error_ = file_.errorString().isEmpty() ? QStringLiteral("Path not found") : file_.errorString();
}

ConfigWriter::~ConfigWriter() { close(); }

void ConfigWriter::headerLine() { line(std::int32_t{0}, std::int32_t{200}); }

void ConfigWriter::append(QString& text, float v) { separate(text), text += plainNumber(v); }
void ConfigWriter::append(QString& text, double v) { separate(text), text += plainNumber(v); }

void ConfigWriter::writeLine(const QString& text) {
    if (!ok()) return;
    const QByteArray bytes = text.toLatin1() + '\n';
    if (file_.write(bytes) != bytes.size()) error_ = file_.errorString();
}

bool ConfigWriter::close() {
    if (file_.isOpen()) {
        if (!file_.flush() && ok()) error_ = file_.errorString();
        file_.close();
    }
    return ok();
}

}  // namespace quindol
