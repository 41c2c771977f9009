#pragma once

#include "core/ShellState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QString>

namespace quindol::testing {

// A fresh WorkDir (and fixed directory) for one test: resets the shell state, points
// WorkDir and DataDir at a temporary directory, and restores the current directory after.
class TempWorkDir {
public:
    TempWorkDir() : previousDir_(QDir::currentPath()) {
        shell() = ShellState{};
        shell().WorkDir = QDir::cleanPath(dir_.path());
        shell().DataDir = shell().WorkDir;
        QDir(dir_.path()).mkpath(QStringLiteral("fixed"));
        qputenv("QUINDOL_FIXED_DIR", QDir(dir_.path()).filePath(QStringLiteral("fixed")).toLocal8Bit());
    }
    ~TempWorkDir() {
        QDir::setCurrent(previousDir_);
        qunsetenv("QUINDOL_FIXED_DIR");
    }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    QString path() const { return QDir::cleanPath(dir_.path()); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QString previousDir_;
};

}  // namespace quindol::testing
