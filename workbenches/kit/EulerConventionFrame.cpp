/*
 * Builds the disabled Euler-convention list, fills it and binds it to the record. All three go
 * through the one name kCombo, so they stay in step.
 */
#include "kit/EulerConventionFrame.h"

#include "forms/OptionLists.h"
#include "kit/FormParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {
const QString kCombo = u"ComboEuler"_s;
}

QGroupBox* eulerConventionFrame(QWidget* parent, const QString& frameName) {
    QGroupBox* group = frame(parent, frameName, u"Euler Convention (Information only)"_s);
    QComboBox* combo = dropDownList(group, kCombo);
    combo->setEnabled(false);
    (new QVBoxLayout(group))->addWidget(combo);
    return group;
}

void fillEulerConventions(QWidget* form) {
    auto* combo = form->findChild<QComboBox*>(kCombo);
    if (!combo) return;
    // Clearing first keeps repeated loads from adding the conventions a second time.
    combo->clear();
    MiscLoadEulerOptions(1, combo);
}

Param eulerConventionParam() { return {kCombo, {}, &DatasetRecord::EulerConvention}; }

}  // namespace quindol::kit
