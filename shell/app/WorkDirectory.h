#pragma once

#include <QString>

namespace quindol {

// WorkDir for this start, or the reason there is none.
struct WorkDirChoice {
    QString directory;  // no trailing separator; empty when `problem` says why
    QString problem;
};

// The directory QUINDOL_WORKDIR names when it is set; else the installation directory when
// the user may write there (the build tree, a private copy); else the user's own work
// directory (perUserWorkDirectory), made and seeded from the installation on first start.
WorkDirChoice chooseWorkDir(const QString& installation);

// $XDG_DATA_HOME/quindol, by default ~/.local/share/quindol.
QString perUserWorkDirectory();

// Makes the per-user work directory `directory` when it is missing, seeded from the
// installation directory: a copy of every plain file at its top that is not a program
// (settings, demonstration data, site menus, batch files) and a link to its help topics.
// The directory appears whole or not at all; one that exists is left as it is, so the
// user's own files are never overwritten. Empty on success, else a message naming it.
QString preparePerUserWorkDir(const QString& directory, const QString& installation);

}  // namespace quindol
