/*
 * Loads and links a form's sample-symmetry, Euler-convention and section-type lists, and converts
 * between list positions and the record's codes. List positions are 0-based, while stored
 * conventions and section types are 1-based; sample symmetry maps through a code table. Once
 * wireSectionTypes has connected it, changing the Euler list reloads the section types.
 */
#include "kit/EulerSectionLists.h"

#include "forms/OptionLists.h"

#include <QComboBox>
#include <QWidget>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

QComboBox* list(const QWidget* form, const QString& name) { return form->findChild<QComboBox*>(name); }
QComboBox* sampleList(const QWidget* form) { return list(form, u"ComboSample"_s); }
QComboBox* eulerList(const QWidget* form) { return list(form, u"ComboEuler"_s); }
QComboBox* sectionTypeList(const QWidget* form) { return list(form, u"ComboSectionType"_s); }

// Index 0 is stored as 1, and no selection (-1) or a missing list gives 0.
int storedPosition(const QComboBox* combo) { return combo ? combo->currentIndex() + 1 : 0; }

}  // namespace

const QList<int>& sectionSymmetryCodes() {
    // List position n stands for codes[n], so code 12 is shown at position 2.
    static const QList<int> codes = {1, 2, 12, 3, 14};
    return codes;
}

void loadSectionLists(QWidget* form) {
    MiscLoadSectionSymmetryOptions(sampleList(form));
    if (QComboBox* euler = eulerList(form)) {
        euler->clear();
        MiscLoadEulerOptions(0, euler);
    }
}

void wireSectionTypes(QWidget* form) {
    QComboBox* euler = eulerList(form);
    if (!euler) return;
    QObject::connect(euler, &QComboBox::currentIndexChanged, form,
                     [form, euler] { MiscLoadSectionTypes(sectionTypeList(form), euler); });
}

void showSectionSymmetry(QWidget* form, int code) {
    const qsizetype position = sectionSymmetryCodes().indexOf(code);
    if (QComboBox* sample = sampleList(form); sample && position >= 0) sample->setCurrentIndex(int(position));
}

int sectionSymmetryCode(const QWidget* form, int unchanged) {
    const QComboBox* sample = sampleList(form);
    const int position = sample ? sample->currentIndex() : -1;
    // No selection, or a position past the table, keeps the caller's value.
    return position >= 0 && position < sectionSymmetryCodes().size() ? sectionSymmetryCodes().at(position) : unchanged;
}

void showConvention(QWidget* form, int convention) {
    QComboBox* euler = eulerList(form);
    if (!euler) return;
    // Convention 0 passes this test and clears the selection through index -1.
    if (convention < 0 || convention > euler->count()) throw std::runtime_error("Invalid property value");
    euler->setCurrentIndex(convention - 1);
    // The section types are reloaded here directly because setting the same index emits no change
    // signal, so they are refreshed either way.
    MiscLoadSectionTypes(sectionTypeList(form), euler);
}

int selectedConvention(const QWidget* form) { return storedPosition(eulerList(form)); }
int selectedSectionType(const QWidget* form) { return storedPosition(sectionTypeList(form)); }

}  // namespace quindol::kit
