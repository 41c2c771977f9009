/*
 * Reloads a form's crystal-symmetry list, and its sample-symmetry list when there is one, in the
 * notation chosen by two radio buttons. connectNotationSwitch finds the controls by object name
 * and calls MiscSwitchNotation whenever one of the buttons becomes checked.
 */
#include "forms/NotationSwitch.h"

#include "core/ShellState.h"
#include "forms/OptionLists.h"

#include <QComboBox>
#include <QRadioButton>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace quindol {

void MiscSwitchNotation(Notation notation, QComboBox* crystal, QComboBox* sample,
                        KeepSelection keep) {
    // International is 0 and Schoenflies 1; the loaders treat any non-zero flag as Schoenflies.
    const int flag = static_cast<int>(notation);
    // Read before the reload, because the reload clears the list and selects its first entry.
    const int position = crystal ? crystal->currentIndex() : -1;
    MiscLoadCrystalSymmetryOptions(flag, crystal);
    // A non-zero ErrorFlag means the crystal list could not be loaded; the sample list is then
    // left as it was.
    if (shell().ErrorFlag != 0) return;
    // Restoring the position keeps the same symmetry because both notations list the 11 codes in
    // the same order.
    if (keep == KeepSelection::Yes && position >= 0) crystal->setCurrentIndex(position);
    if (sample) MiscLoadSampleSymmetryOptions(flag, sample);
}

void connectNotationSwitch(QWidget* form, KeepSelection keep) {
    if (!form) return;
    auto* international = form->findChild<QRadioButton*>(u"OptionInternational"_s);
    auto* schoenflies = form->findChild<QRadioButton*>(u"OptionSchoenflies"_s);
    auto* crystal = form->findChild<QComboBox*>(u"ComboCrystalSymmetry"_s);
    auto* sample = form->findChild<QComboBox*>(u"ComboSampleSymmetry"_s);
    if (!international || !schoenflies || !crystal) {
        qWarning("notation switch: option buttons or ComboCrystalSymmetry missing");
        return;
    }
    // The inner lambda copies the pointers and keep. toggled fires for the button being unchecked
    // as well, so only the newly checked one reloads, giving one reload per switch.
    const auto wire = [&](QRadioButton* button, Notation notation) {
        QObject::connect(button, &QRadioButton::toggled, crystal,
                         [=](bool checked) {
                             if (checked) MiscSwitchNotation(notation, crystal, sample, keep);
                         });
    };
    wire(international, Notation::International);
    wire(schoenflies, Notation::Schoenflies);
}

}  // namespace quindol
