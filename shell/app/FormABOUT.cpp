#include "app/FormABOUT.h"

#include "app/HelpContext.h"
#include "app/MiscCenterForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quindol {

namespace {

constexpr int kAboutHelpContext = 5;

const char* const kDisclaimer =
    "This program is provided \"as is\", without warranty of any kind, either expressed or "
    "implied, including but not limited to the implied warranties of merchantability and "
    "fitness for a particular purpose. The whole risk as to the quality and performance of "
    "the program and of the results obtained with it is with you. In no event shall the "
    "authors be liable for any damages arising out of the use of, or the inability to use, "
    "this program.";

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

FormABOUT::FormABOUT(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormABOUT"));
    setWindowTitle(QStringLiteral("About QUINDOL"));
    // Fixed dialog border: no resizing, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QLabel* product = makeLabel(this, QStringLiteral("LabelProduct"), QStringLiteral("QUINDOL 2000"));
    QFont productFont = product->font();
    productFont.setPointSizeF(18);
    productFont.setBold(true);
    product->setFont(productFont);
    QLabel* version =
        makeLabel(this, QStringLiteral("LabelVersion"), QStringLiteral("Version 2.1 - 2/20/2002"));
    QLabel* purpose = makeLabel(this, QStringLiteral("LabelPurpose"),
                                QStringLiteral("Workbench for crystallographic texture analysis"));
    QLabel* disclaimer =
        makeLabel(this, QStringLiteral("LabelDisclaimer"), QString::fromLatin1(kDisclaimer));
    disclaimer->setWordWrap(true);
    disclaimer->setFixedWidth(420);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(product);
    layout->addWidget(version);
    layout->addWidget(purpose);
    layout->addSpacing(8);
    layout->addWidget(disclaimer);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setHelpContext(*this, kAboutHelpContext);
    adjustSize();
    MiscCenterForm(*this);
}

void showAboutWindow(QWidget* parent) {
    FormABOUT about(parent);
    about.exec();
}

}  // namespace quindol
