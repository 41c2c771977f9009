#pragma once

namespace quindol {

struct DatasetRecord;

// The save-time check of the texts every workbench writes into its configuration file: the
// title and the data file's path must be texts the file can carry (core/listio/ConfigText.h:
// no line break or other control character, no double quote). The first that is not gives a
// beep and a MiscMessage naming the character, on the form's box (TextTitle, TextDataFile) when
// the workbench form on screen has it; then ErrorFlag -1 and false. True when both can be written.
bool checkWritableTexts(const DatasetRecord& record);

}  // namespace quindol
