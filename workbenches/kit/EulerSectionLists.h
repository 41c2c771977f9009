#pragma once

// The three lists of a form that places orientations by Euler angles in a convention the user
// chooses (UVRA; MUTA has the same lists):
//   ComboSample       the sample symmetry of sections, stored as the codes 1, 2, 12, 3, 14
//   ComboEuler        the seven Euler conventions (variant 0), stored as position + 1
//   ComboSectionType  the two section types of the chosen convention, stored as position + 1

#include <QList>

class QWidget;

namespace quindol::kit {

// The code stored for each ComboSample entry, in list order.
const QList<int>& sectionSymmetryCodes();

// Fills ComboSample and ComboEuler, nothing selected: a Load's first step.
void loadSectionLists(QWidget* form);

// A change of ComboEuler (by the user or by a program) refills ComboSectionType with the
// types of the new convention and selects the first.
void wireSectionTypes(QWidget* form);

// ComboSample <- the entry whose code is `code`; a code the list does not hold leaves the
// selection as it is.
void showSectionSymmetry(QWidget* form, int code);
// The code of the selected ComboSample entry; `unchanged` when none is selected.
int sectionSymmetryCode(const QWidget* form, int unchanged);

// ComboEuler <- position `convention` - 1 (0: no selection), which refills the section types;
// then they are refilled once more with the first selected, so that the stored section type is
// never shown. A convention the list does not hold throws "Invalid property value".
void showConvention(QWidget* form, int convention);
// The convention and the section type as stored: the selected positions + 1 (0: none).
int selectedConvention(const QWidget* form);
int selectedSectionType(const QWidget* form);

}  // namespace quindol::kit
