#include "HklFile.h"

#include "CrystalFrame.h"
#include "ListInput.h"
#include "ProgramRun.h"

#include <cmath>
#include <sstream>

namespace gamo {
namespace {

using programs::formatted;
using programs::ProgramFailure;

std::vector<double> numbersOf(const std::string& line, int lineNumber) {
    std::istringstream in(line);
    std::vector<double> numbers;
    for (std::string token; in >> token;) {
        for (char& c : token)
            if (c == ',') c = ' ';
        std::istringstream parts(token);
        for (std::string part; parts >> part;) {
            const std::optional<double> value = kesa::parseReal(part);
            if (!value) throw ProgramFailure(formatted("line %d: \"%s\" is not a number", lineNumber, part.c_str()));
            numbers.push_back(*value);
        }
    }
    return numbers;
}

}  // namespace

HklFile readHklFile(const std::string& text) {
    HklFile file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool first = true;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<double> values = numbersOf(line, number);
        if (values.empty()) {
            if (first) throw ProgramFailure("line 1: the lattice parameters are missing");
            continue;
        }
        if (first) {
            if (values.size() < 6) throw ProgramFailure("line 1: six lattice parameters are expected");
            for (int i = 0; i < 6; ++i) file.lattice[i] = values[i];
            if (!texture::CrystalFrame::fromLattice(file.lattice))
                throw ProgramFailure(formatted("line 1: the lattice %g %g %g %g %g %g makes no crystal cell", values[0],
                                               values[1], values[2], values[3], values[4], values[5]));
            if (values.size() > 6) {
                if (values[6] < 1 || values[6] > 11 || values[6] != std::round(values[6]))
                    throw ProgramFailure(formatted("line 1: the crystal symmetry code %g is not one of 1 to 11", values[6]));
                file.crystalCode = static_cast<int>(values[6]);
            }
            first = false;
            continue;
        }
        if (values.size() < 3) throw ProgramFailure(formatted("line %d: h, k and l are expected", number));
        Reflection r;
        int* targets[] = {&r.h, &r.k, &r.l};
        for (int i = 0; i < 3; ++i) {
            if (values[i] != std::round(values[i]) || std::fabs(values[i]) > kLargestIndex)
                throw ProgramFailure(formatted("line %d: h, k and l must be whole numbers of -%d to %d", number,
                                               kLargestIndex, kLargestIndex));
            *targets[i] = static_cast<int>(values[i]);
        }
        if (r.h == 0 && r.k == 0 && r.l == 0) throw ProgramFailure(formatted("line %d: 0 0 0 is no reflection", number));
        if (file.reflections.size() == kMostReflections)
            throw ProgramFailure(formatted("line %d: more than %zu reflections", number, kMostReflections));
        file.reflections.push_back(r);
    }
    if (first) throw ProgramFailure("the file is empty");
    if (file.reflections.empty()) throw ProgramFailure("the file names no reflection");
    return file;
}

}  // namespace gamo
