#pragma once

#include <QString>

namespace quindol {

// The help topics are HTML files in WorkDir/help, one per help context number, named
// "<context>-<subject>.html" ("16-main-window.html"); context 1 is the contents.
QString helpDirectory();

// The topic file of a context number, or an empty string when there is none.
QString helpTopicFile(int context);

constexpr int kHelpContents = 1;

}  // namespace quindol
