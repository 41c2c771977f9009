#pragma once

#include <string>

// The progress table on the console: one row per degree, each left open at its end and ended
// by the start of the next row (the last by the closing lines).
namespace kesa {

// An empty line, the column titles, an empty line and the open row of degree 0.
std::string progressStart();

// Ends the open row and starts the row of degree l.
std::string progressRowStart(int l);

// The rest of a row: the convergence F(l) / (2l + 1), J and JA.
std::string progressRowValues(double convergence, double odIndex, double autocorrelationIndex);

}  // namespace kesa
