#pragma once

#include <optional>
#include <string>

// Text lines ended the DOS way. A line ends at a carriage return followed by a line feed
// (DOS), at a line feed alone (Unix) or at a carriage return alone (Macintosh), so any mix of
// the three is read line by line; every line is written back as it stands, followed by a
// carriage return and a line feed.
namespace tevi {

struct LineEndCounts {
    long dos = 0;        // CR LF
    long unix = 0;       // LF alone
    long macintosh = 0;  // CR alone
};

struct DosLines {
    std::string text;            // every line kept, each ended by CR LF
    LineEndCounts found;         // the line ends of the input
    long lines = 0;              // lines written
    bool lastLineEnded = true;   // false: the input's last line had no line end (it gets one)
    std::optional<long> endMark; // the line "$" that ended the input, when there is one
    long linesAfterEndMark = 0;  // lines after it, left out with it
};

// The lines of `bytes` up to the end or to a line that holds "$" alone (blanks around it
// allowed), which ends the figures of older files and is left out with what follows it.
DosLines dosLineEnds(const std::string& bytes);

}  // namespace tevi
