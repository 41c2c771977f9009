#pragma once

// The shared pieces of the workbench forms, in one include. A form declares its parts as
// tables and wires them in its constructor, for example:
//
//   MiscLoadCrystalSymmetryOptions(0, ComboCrystalSymmetry);
//   connectLatticeDefaults(this);                     // combo choice fixes the lattice boxes
//   connectNotationSwitch(this, KeepSelection::Yes);  // International / Schoenflies
//   installFieldChecks(this, latticeFieldChecks() + QList<FieldCheck>{
//       {"TextTitle", KeyFilter::Text},
//       {"TextITZ", KeyFilter::Integer, Allowed::between(1, 50), "Enter a value between 1 and 50", "20"},
//   });
//   installSelectOnFocusEverywhere(this);
//   setGridSize(GridHKL, 43, 7);
//   EditGridSetup(GridHKL, {"H", "K", "L", "Red.", "Ovlp.", "Wgt%"});
//   GridEditor::attach(GridHKL, TextHKL, KeyFilter::Integer,
//                      {{1, 3, Allowed::between(-16, 16), "Enter a value between -16 and 16"}});

#include "forms/Allowed.h"
#include "forms/ApplicationTitle.h"
#include "forms/EditGrid.h"
#include "forms/FieldChecks.h"
#include "forms/FieldValue.h"
#include "forms/FileChoosers.h"
#include "forms/GridCells.h"
#include "forms/GridEditor.h"
#include "forms/KeyFilters.h"
#include "forms/LatticeFields.h"
#include "forms/MiscDifference.h"
#include "forms/NotationSwitch.h"
#include "forms/OptionLists.h"
#include "forms/SelectOnFocus.h"
