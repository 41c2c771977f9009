#pragma once

#include "ListInput.h"
#include "SelectedPlots.h"

#include <sstream>
#include <string>
#include <vector>

// Reads the configuration files of the plotting workbenches line by line. Every read checks
// what it gets and fails (ProgramFailure) with the line and what was expected.
namespace drawing {

class ConfigurationReader {
public:
    explicit ConfigurationReader(const std::string& text);

    // A whole line: the text between its double quotes, else the line without outer blanks.
    std::string textLine(const std::string& what);
    // The next value of free-form input: each read takes one line (or more, when the values
    // run on), and what is left of its last line is passed over.
    double real(const std::string& what);
    // The next `count` values, read together from one line (or more).
    std::vector<double> reals(int count, const std::string& what);
    double real(const std::string& what, double low, double high);
    // A whole number from low to high: the next value, or one already read.
    int whole(const std::string& what, int low, int high);
    int wholeNumber(double value, const std::string& what, int low, int high) const;
    // `count` lines "'  label  ' flag" of the plots (flag 1 selects).
    std::vector<PlotChoice> plotChoices(int count);
    // The number of the line read last.
    long line() const { return lines_.lineNumber(); }

private:
    [[noreturn]] void fail(const std::string& why) const;

    std::istringstream text_;
    kesa::LineReader lines_;
};

}  // namespace drawing
