#pragma once

#include "support/TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace quindol::testing {

// A temporary WorkDir set up for real runs: the installed launcher Temp.pif and the contract
// programs beside it, as in an installation.
class ContractWorkDir : public TempWorkDir {
public:
    ContractWorkDir() {
        installed_ = copy(QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/Temp.pif"));
        for (const QString& program : {QStringLiteral("OKAY2"), QStringLiteral("MUTE2"),
                                       QStringLiteral("ZERO2"), QStringLiteral("FIXD"),
                                       QStringLiteral("CRSH2")})
            installed_ = copy(QStringLiteral(QUINDOL_CONTRACT_DIR "/") + program) && installed_;
    }

    // False when the launcher or a program could not be copied (the test cannot run).
    bool installed() const { return installed_; }

private:
    bool copy(const QString& source) const {
        return QFile::copy(source, file(QFileInfo(source).fileName()));
    }
    bool installed_ = false;
};

}  // namespace quindol::testing
