/*
 * Builds the base that every workbench form and dialog derives from. The constructor fixes the
 * window's look: a fixed border with title, system menu and close button only, the caption, the
 * system font at the given size and weight, and the F1 help context. A derived form builds its
 * controls and then calls finishLoad, which sizes and centres it. Esc and the title bar go through
 * reject: the cancel button's click when it is enabled, otherwise unload. unload runs once; after
 * it, showModeless does nothing.
 */
#include "kit/WorkbenchForm.h"

#include "app/HelpContext.h"
#include "app/MiscCenterForm.h"
#include "kit/FormParts.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

namespace quindol::kit {

WorkbenchForm::WorkbenchForm(const Look& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(look.objectName);
    setWindowTitle(look.caption);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(look.pointSize);
    font.setBold(look.bold);
    setFont(font);
    // A help context of zero or less leaves the form without an F1 topic.
    if (look.helpContext > 0) setHelpContext(*this, look.helpContext);
}

void WorkbenchForm::finishLoad() {
    // SetFixedSize makes the layout's size hint the form's only size, so the user cannot resize
    // it; a form without a layout only gets adjustSize.
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Centring comes after adjustSize, so it uses the final size.
    MiscCenterForm(*this);
}

WorkbenchForm::CommandButtons WorkbenchForm::addCommandButtons(const QString& cancelCaption) {
    const CommandButtons buttons{button(this, QStringLiteral("CommandRun"), QStringLiteral("Run")),
                                 button(this, QStringLiteral("CommandHelp"), QStringLiteral("Help")),
                                 button(this, QStringLiteral("CommandCancel"), cancelCaption)};
    // As the default button, Run is the one Enter clicks.
    buttons.run->setDefault(true);
    setCancelButton(buttons.cancel);
    return buttons;
}

QHBoxLayout* WorkbenchForm::commandButtonRow(const CommandButtons& buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* push : {buttons.run, buttons.help, buttons.cancel}) {
        push->setMinimumWidth(charWidth(push, 8));
        row->addWidget(push);
    }
    return row;
}

void WorkbenchForm::setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

void WorkbenchForm::reject() {
    // A disabled cancel button falls through to unload, so Esc and the title bar still close the
    // form.
    if (cancelButton_ && cancelButton_->isEnabled()) {
        cancelButton_->click();
        return;
    }
    unload();
}

void WorkbenchForm::showModeless() {
    if (unloaded_) return;
    setWindowModality(Qt::NonModal);
    show();
    raise();
    activateWindow();
}

void WorkbenchForm::unload() {
    // The flag keeps a second unload (from FormSlot and from reject, say) from hiding and
    // scheduling deletion twice.
    if (unloaded_) return;
    unloaded_ = true;
    hide();  // ends a modal display
    deleteLater();
}

}  // namespace quindol::kit
