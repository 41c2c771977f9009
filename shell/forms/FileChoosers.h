#pragma once

#include "core/UiServices.h"

#include <QString>

class QLineEdit;

namespace quindol {

// Common-dialog flags as the choosers pass them.
inline constexpr int kOpenExistingFlags = 4100;   // file must exist, read-only box hidden
inline constexpr int kSaveConfirmFlags = 8198;    // confirm creating, confirm overwriting, read-only box hidden

// The filter a chooser offers, in the dialog's "Description|pattern|..." pairs: the type word,
// " Files (", the pattern in upper case, ")|", the pattern in lower case,
// "|All Files (*.*)|*.*".
QString chooserFilter(const QString& typeWord, const QString& pattern);

// The fixed filter of MiscChangeCPT.
QString cptChooserFilter();

// Converts "Description|pattern;pattern|..." pairs to Qt's "Description (pattern pattern);;..."
// form. "*.*" becomes "*" so that names without an extension are listed too.
QString toQtNameFilters(const QString& pairs);

// What a dialog with these flags asks for (file must exist, confirm overwriting).
FileDialogRequest requestForFlags(int flags);

// The file choosers of the forms. Each sets ErrorFlag to 0 on entry; an error shows its
// description in an error box titled with the chooser's name and sets ErrorFlag to -1.
// Cancelling is not an error.

// Open dialog starting in DataDir; a picked file's full path goes into `box` and its directory
// becomes DataDir. Cancelling leaves `box` and DataDir unchanged.
void MiscChangeFile(const QString& typeWord, const QString& pattern, QLineEdit* box);

// Save dialog starting in DataDir; `box` receives the dialog's file name in every case, so
// cancelling empties it. DataDir is not changed.
void MiscNewFile(const QString& typeWord, const QString& pattern, QLineEdit* box);

// As MiscChangeFile, starting in the current directory; DataDir is neither used nor changed.
void MiscChangeFile2(const QString& typeWord, const QString& pattern, QLineEdit* box);

// As MiscChangeFile, with the component/orientation filter.
void MiscChangeCPT(QLineEdit* box);

}  // namespace quindol
