#pragma once

#include <QString>

namespace quindol {

// How a value stands in a list file. A workbench describes each line of its configuration
// file once, as a list of items; ConfigWriter::line writes them and ListReader::line reads
// them back in the same order, so reader and writer cannot drift apart.
//
//   numbers (int16, int32, float, double)  plain decimal form / a numeric value
//   FixedText<N> (titles)                    between double quotes, all N characters / a text value
//   QString (paths)                          without quotes, in UTF-8 (quoted when it holds a comma) /
//                                            a text value (ends at a comma or line end unless quoted)
//   Quoted{text}                             a variable-length text between double quotes / a text value
//   Dropped{"1"}                             written as given / read as a text value and dropped
//   WholeLine{text}                          the text as its own line / a whole line read as text
//
// A workbench writes its layout once, as a template over the two:
//
//   template <class Io> void layout(Io& io, DatasetRecord& r) {
//       io.headerLine();                                  // "0 200" / skipped
//       io.line(r.Title);                                 // quoted, all 75 characters
//       io.line(r.DataFile);                              // path, no quotes
//       io.line(r.CrystalSymmetry, Dropped{"1"});         // "7 1" / 7, second value dropped
//       io.line(r.NumPoleFigures);
//       for (int i = 1; i <= r.NumPoleFigures; ++i) io.line(r.H[i], r.K[i], r.L[i]);
//   }
//
// and calls it with a ConfigWriter to write and with a ListReader to read (then tests ok()).

template <class T>
struct Quoted {
    T& value;
};
template <class T>
Quoted(T&) -> Quoted<T>;

struct Dropped {
    QString written;
};

struct WholeLine {
    QString& text;
};

}  // namespace quindol
