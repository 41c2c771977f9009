#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/record/DatasetRecord.h"

namespace quindol::kit {

class WorkbenchForm;
class Module;

// A button of a form that chooses a file into a box other than the data file's: an optional
// input (a defocusing curve) or an output to create. The chooser puts the path into `box`
// (an empty text when a new file's chooser is cancelled); `chosen` then takes it, as the
// workbench's refresh for that file does.
// Existing starts in DataDir and moves it to the chosen file's directory; ExistingHere starts in
// the current directory and leaves DataDir alone.
enum class Chooser { Existing, New, ExistingHere };
struct FileButton {
    QString button;    // "Command1"
    QString box;       // "TextDefocusFile"
    QString typeWord;  // "ZO?"
    QString pattern;   // "*.zo?"
    Chooser chooser = Chooser::Existing;
    bool keepPathOnFailure = false;  // a file `chosen` fails to read leaves the former path shown
};
void wireFileButton(WorkbenchForm& form, const FileButton& parts, std::function<void(const QString& path)> chosen);

// The usual `chosen`: the path goes into `file` of the module's record and the form shows it
// again; an unexpected error is a warning titled `procedure` ("BULMrefresh").
std::function<void(const QString& path)> pathIntoRecord(Module& module, QString DatasetRecord::* file,
                                                         const QString& procedure);

// A button that empties an optional file: its boxes are set to a single blank.
void wireClearButton(WorkbenchForm& form, const QString& button, const QStringList& boxes);

}  // namespace quindol::kit
