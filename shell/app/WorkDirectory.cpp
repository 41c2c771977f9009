#include "app/WorkDirectory.h"

#include "app/PrivateDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quindol {

namespace {

const QString kHelpDirectory = QStringLiteral("help");

QString failure(const QString& directory, const QString& reason) {
    return QStringLiteral("Cannot create the work directory ") + directory + QStringLiteral(": ") + reason;
}

bool isProgram(const QFileInfo& file) {
    return file.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeUser | QFile::ExeOther);
}

// Fills the new directory `target` from the installation. Error text or empty.
QString seed(const QDir& target, const QDir& installation) {
    const QFileInfoList files = installation.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        if (isProgram(file)) continue;
        const QString copy = target.filePath(file.fileName());
        if (!QFile::copy(file.filePath(), copy)) return QStringLiteral("cannot copy ") + file.filePath();
        // The copy is the user's to change, whatever the installed file's mode.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The help topics stay those of the installed version.
    const QString help = installation.filePath(kHelpDirectory);
    if (QFileInfo(help).isDir() && !QFile::link(help, target.filePath(kHelpDirectory)))
        return QStringLiteral("cannot link ") + help;
    return {};
}

}  // namespace

QString perUserWorkDirectory() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules ask.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base = QDir::isAbsolutePath(dataHome) ? dataHome
                                                        : QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/quindol"));
}

QString preparePerUserWorkDir(const QString& directory, const QString& installation) {
    if (QFileInfo(directory).isDir()) return {};
    const QString parent = QFileInfo(directory).absolutePath();
    if (QString problem = makePrivateDirectory(parent); !problem.isEmpty()) return failure(directory, problem);

    // Seeded under a temporary name beside it and renamed into place once complete.
    QTemporaryDir staging(parent + QStringLiteral("/.quindol-XXXXXX"));
    if (!staging.isValid()) return failure(directory, staging.errorString());
    if (QString problem = seed(QDir(staging.path()), QDir(installation)); !problem.isEmpty())
        return failure(directory, problem);
    if (std::rename(QFile::encodeName(staging.path()).constData(), QFile::encodeName(directory).constData()) != 0) {
        const int error = errno;
        // Another first start of this user completed the directory meanwhile: it is used, and
        // this start's copy goes.
        if ((error == ENOTEMPTY || error == EEXIST) && QFileInfo(directory).isDir()) return {};
        return failure(directory, QString::fromLocal8Bit(std::strerror(error)));
    }
    staging.setAutoRemove(false);
    return {};
}

WorkDirChoice chooseWorkDir(const QString& installation) {
    const QString overridden = qEnvironmentVariable("QUINDOL_WORKDIR");
    if (!overridden.isEmpty()) return {QDir::cleanPath(QDir(overridden).absolutePath()), {}};
    if (QFileInfo(installation).isWritable()) return {QDir::cleanPath(installation), {}};
    const QString own = perUserWorkDirectory();
    if (QString problem = preparePerUserWorkDir(own, installation); !problem.isEmpty()) return {{}, problem};
    return {own, {}};
}

}  // namespace quindol
