#pragma once

#include "BinaryOdf.h"

#include <string>

// One step on a binary ODF, made on the sample side: a turn of the sample, or the imposing of
// a sample symmetry.
//
// Turning the sample counter-clockwise by omega about its Z or Y axis takes each crystal g to
// R g (R = Rz(omega) or Ry(omega)), so the new ODF is f'(g) = f(R^T g). Imposing a symmetry
// group G averages over it, f'(g) = mean over s in G of f(s g); axial symmetry about Z averages
// over every turn about Z. Values between the nodes are read on the refined torus of the ODF
// (TorusOdf); a turn about Z by a multiple of 5 degrees and the finite groups only move nodes
// onto nodes, so they read node values alone.
//
// The new ODF is stored in the box of the smallest sample code whose operations it is known to
// be invariant under: the old group turned with the sample (R S R^T) after a turn; after an
// imposed group G, G together with those old operations that map G onto itself. A symmetry
// no code describes (a two-fold axis along X alone) leaves code 1 with symmetric values.
namespace muta {

enum class StepKind { None, TurnAboutZ, TurnAboutY, Impose };

struct SampleStep {
    StepKind kind = StepKind::None;
    double angle = 0.0;    // degrees, for the turns
    int imposedCode = 1;   // 2 two-fold Z, 12 two-fold X, 3 orthorhombic 222, 14 axial about Z
};

// What the step does, in words (the second title of the result, at most 75 characters).
std::string stepDescription(const SampleStep& step);

// The sample code of the result of `step` on an ODF of `crystalCode` and `sampleCode`.
int resultSampleCode(int crystalCode, int sampleCode, const SampleStep& step);

// The ODF after the step: the same titles, lattice and crystal code, the sample code of
// resultSampleCode, the values at the nodes of its box, and OD max, OD min and texture index
// of those values (the spare real kept).
texture::BinaryOdf applyStep(const texture::BinaryOdf& odf, const SampleStep& step);

}  // namespace muta
