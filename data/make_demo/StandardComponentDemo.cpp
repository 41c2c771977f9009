/*
 * Builds the two standard component files as strings and writes each one to the output directory.
 * Each text is a 75-column title, the file name and fixed header lines, then one formatted line
 * per component. The fibre file is written only if the spherical one was written.
 */
#include "StandardComponentDemo.h"

#include <cstdio>
#include <fstream>

namespace demo {

namespace {

std::string padded(std::string text) {
    // resize pads a short title with spaces and cuts a long one at 75 characters.
    text.resize(75, ' ');
    return text;
}

std::string format(const char* pattern, auto... values) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

bool save(const std::string& directory, const std::string& name, const std::string& bytes) {
    // Binary mode writes the newlines as they stand, and trunc replaces any older file. The result
    // is the stream state after the flush.
    std::ofstream out(directory + "/" + name, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

// Titles without commas: the workbench asks for none.
std::string sphericalComponents() {
    struct Component {
        double phi1, Phi, phi2, weight, fwhm;
    };
    // Copper, S, brass, Goss and cube, with weights (fractions) that sum to 1.
    const Component components[] = {
        {90, 35, 45, 0.30, 10}, {59, 37, 63, 0.30, 10}, {35, 45, 0, 0.20, 10}, {0, 45, 0, 0.10, 12}, {0, 0, 0, 0.10, 12}};
    std::string out = padded("Cu sheet 90% cold rolled (demo) - five Gaussian components") + "\n";
    out += "DEMO1.CPa\n7 3\n1 1 1 90 90 90\n0.1 10 0 1\n5 0\nB\n";
    int k = 0;
    // The fields are zero-padded, so phi1 = 90 prints as 090.00, a weight of 0.3 as 00.30 and an
    // FWHM of 10 as 010.0. k numbers the lines from 0000.
    for (const Component& c : components)
        out += format("  %06.2f  %06.2f  %06.2f %05.2f  0.00  0.00  0.00 %05.1f  0 %04d\n", c.phi1, c.Phi, c.phi2,
                      c.weight, c.fwhm, k++);
    return out;
}

std::string fibreComponents() {
    std::string out = padded("Steel sheet (demo) - alpha and gamma fibres") + "\n";
    out += "DEMO1.CFa\n7 3\n1 1 1 90 90 90\n0.2 10 0 1\n0 2\nR\n";
    // Sample direction (polar angle, azimuth), crystal direction (the same), weight, FWHM.
    out += format("  %06.2f  %06.2f  %06.2f %06.2f  %05.1f %05.1f\n", 90.0, 0.0, 90.0, 45.0, 0.4, 12.0);
    out += format("  %06.2f  %06.2f  %06.2f %06.2f  %05.1f %05.1f\n", 0.0, 0.0, 54.74, 45.0, 0.6, 10.0);
    return out;
}

}  // namespace

bool writeStandardComponents(const std::string& directory) {
    return save(directory, "DEMO1.CPa", sphericalComponents()) && save(directory, "DEMO1.CFa", fibreComponents());
}

}  // namespace demo
