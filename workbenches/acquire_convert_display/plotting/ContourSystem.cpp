/*
 * Builds the Contour System group, reads which option is checked, and connects its options and
 * Contours button to a record. It also sets the option from the record. wireContourSystem finds
 * the controls by name, so contourSystemFrame must already have put them on the form. Both
 * clicking an option and showing the record overwrite the levels with that system's defaults.
 */
#include "acquire_convert_display/plotting/ContourSystem.h"

#include "kit/FormParts.h"
#include "kit/OptionFrame.h"
#include "kit/WorkbenchForm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

const QString kLog = u"OptionLog"_s;
const QString kLinear = u"OptionLinear"_s;

}  // namespace

QGroupBox* contourSystemFrame(QWidget* parent) {
    QGroupBox* group = kit::optionFrame(parent, u"Frame8"_s, u"Contour System"_s, {{kLog, u"Log"_s}, {kLinear, u"Linear"_s}});
    group->layout()->addWidget(kit::button(group, u"Command1"_s, u"Contours"_s));
    return group;
}

ContourSystem contourSystemOf(const QWidget& form) {
    auto* linear = form.findChild<QRadioButton*>(kLinear);
    // If the Linear button is not found or is unchecked, the result is Logarithmic.
    return linear && linear->isChecked() ? ContourSystem::Linear : ContourSystem::Logarithmic;
}

void wireContourSystem(kit::WorkbenchForm& form, DatasetRecord& record, const QString& code,
                       std::function<ContourDialogLook(const QWidget& form)> look) {
    // A flag stored on the form skips repeated wiring. Without it, each call would add another
    // connection, and one click would reset the levels or open the dialog several times.
    if (form.property("contourSystemWired").toBool()) return;
    form.setProperty("contourSystemWired", true);
    // The lambdas keep a reference to the record, so the record must outlive the form.
    for (const auto& [option, system] : {std::pair{kLog, ContourSystem::Logarithmic}, {kLinear, ContourSystem::Linear}})
        QObject::connect(form.control<QRadioButton>(option), &QRadioButton::clicked, &form,
                         [&record, system] { initContours(record, system); });
    QObject::connect(form.control<QPushButton>(u"Command1"_s), &QPushButton::clicked, &form,
                     [&form, &record, code, look = std::move(look)] {
                         // The look is asked for at click time, so it reflects the form as it is
                         // then.
                         showContourDialog(code, record, contourSystemOf(form) == ContourSystem::Logarithmic,
                                           look(form));
                     });
}

void showContourSystem(QWidget& form, DatasetRecord& record) {
    // Going by the code, a nonzero LogScaleFlag selects Linear and 0 selects Logarithmic.
    const bool linear = record.LogScaleFlag != 0;
    if (auto* option = form.findChild<QRadioButton*>(linear ? kLinear : kLog)) option->setChecked(true);
    // The levels are reset to the chosen system's defaults each time the record is shown.
    initContours(record, linear ? ContourSystem::Linear : ContourSystem::Logarithmic);
}

}  // namespace quindol
