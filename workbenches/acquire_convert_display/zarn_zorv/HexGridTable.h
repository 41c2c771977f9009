#pragma once

#include <QString>

namespace quindol {

// The two workbenches of the hexagonal measuring grid: ZARN creates the grid's angle file,
// ZORV the file of four consecutive rotations of it.
enum class HexGridTool { ZARN, ZORV };

// What a member shows: its form and the frames of the output file and of its options.
struct HexGridMember {
    HexGridTool tool;
    QString form;           // "FormZARN"
    QString caption;
    int helpContext;        // F1; the Help button's context is in the declaration
    QString fileFrame;      // Frame4's caption
    QString fileCaption;    // "File [.HEX]"
    QString optionsFrame;   // Frame1's caption
};
const HexGridMember& hexGridMember(HexGridTool tool);

}  // namespace quindol
