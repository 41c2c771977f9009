#pragma once

#include "MeasuredPoleFigure.h"

#include <filesystem>
#include <vector>

// The XML export of diffractometer texture scans (".xrdml"). Each <xrdMeasurement> is one pole
// figure; its reflection is the first <hkl> with <h>, <k>, <l> in it, its title the first
// <entry> of its <comment> (else the file's name). Each <scan> holds <dataPoints>: per axis a
// <positions axis="..."> with <commonPosition>, <startPosition> and <endPosition> (the points
// evenly from start to end), or <listPositions>; and the values in <intensities> (or <counts>).
// The tilt axis is "Psi" (or "Chi"), the rotation axis "Phi"; either may be the one scanned.
namespace import {

std::vector<MeasuredPoleFigure> readXrdmlFile(const std::filesystem::path& path);  // throws ImportFailure

}  // namespace import
