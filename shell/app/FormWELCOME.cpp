#include "app/FormWELCOME.h"

#include "app/HelpContext.h"
#include "app/WelcomePictures.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace quindol {

namespace {

constexpr int kWelcomeHelpContext = 2;
constexpr int kPictureSize = 200;

// The pictures are not part of "the window or its labels": a click on them does nothing.
class Picture final : public QLabel {
public:
    Picture(const QPixmap& pixmap, const QString& name, QWidget* parent) : QLabel(parent) {
        setObjectName(name);
        setPixmap(pixmap);
        setFrameShape(QFrame::Box);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

QLabel* makeLabel(const QString& name, const QString& text, double pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

FormWELCOME::FormWELCOME(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormWELCOME"));
    setWindowTitle(QStringLiteral("Welcome to QUINDOL!"));
    // Fixed single border without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette cyan = palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(cyan);

    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(new Picture(poleFigurePicture(kPictureSize), QStringLiteral("Picture1"), this));
    pictures->addSpacing(24);
    pictures->addWidget(new Picture(crystalPicture(kPictureSize), QStringLiteral("Picture2"), this));
    pictures->addStretch();

    auto* continueButton = new QPushButton(QStringLiteral("Continue"), this);
    continueButton->setObjectName(QStringLiteral("Command1"));
    continueButton->setDefault(true);
    connect(continueButton, &QPushButton::clicked, this, &FormWELCOME::continueToMainWindow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(continueButton);
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addLayout(pictures);
    layout->addSpacing(12);
    layout->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("QUINDOL 2000"), 45, this));
    layout->addWidget(
        makeLabel(QStringLiteral("Label2"), QStringLiteral("Version 2.1 - 2/20/2002"), 9.75, this));
    layout->addSpacing(12);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setHelpContext(*this, kWelcomeHelpContext);
}

void FormWELCOME::mousePressEvent(QMouseEvent* event) {
    // Reaches the window for clicks on its background and on its labels, which pass them on.
    if (event->button() == Qt::LeftButton) continueToMainWindow();
    event->accept();
}

void FormWELCOME::keyPressEvent(QKeyEvent* event) {
    // Keys the focused control leaves alone arrive here: Esc continues, the others do nothing.
    if (event->key() == Qt::Key_Escape) continueToMainWindow();
    event->accept();
}

void FormWELCOME::continueToMainWindow() {
    if (continued_) return;
    continued_ = true;
    emit continued();
}

}  // namespace quindol
