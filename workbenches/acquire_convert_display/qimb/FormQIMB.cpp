/*
 * Builds the QIMB form: an output-file frame, an input frame with three angle boxes and six index
 * boxes, and a command row. The form filters mouse presses on its nine input boxes. Pressing a box
 * of one kind zeroes the other kind, so readForm can tell the mode from whether all indices are
 * zero.
 */
#include "acquire_convert_display/qimb/FormQIMB.h"

#include "kit/FormParts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

const QStringList& FormQIMB::angleBoxes() {
    // The list is built once on first use and shared by the form and its module, which find the
    // boxes by these names.
    static const QStringList names = {u"Textalpha"_s, u"Textbeta"_s, u"Textgamma"_s};
    return names;
}

const QStringList& FormQIMB::indexBoxes() {
    static const QStringList names = {u"TextH1"_s, u"TextH2"_s, u"TextH3"_s, u"TextH4"_s, u"TextH5"_s, u"TextH6"_s};
    return names;
}

FormQIMB::FormQIMB()
    : kit::WorkbenchForm({.objectName = u"FormQIMB"_s,
                          .caption = u"QIMB Converts Euler angles to (hkl)[uvw] and vice versa (Cubic crystals only)"_s,
                          .helpContext = 21}) {
    auto* layout = new QVBoxLayout(this);

    QGroupBox* output = kit::frame(this, u"Frame4"_s, u"Output File Selection (Optional), Enter Title"_s);
    auto* files = new QGridLayout(output);
    // The title box is made at least 40 characters wide.
    kit::labelledBox(output, files, 0, 0, {}, u"Title"_s, u"TextTitle"_s)->setMinimumWidth(kit::charWidth(this, 40));
    // The file box is read-only and is filled through the Create File button.
    kit::labelledBox(output, files, 1, 0, {}, u"File [.IND]"_s, u"TextDataFile"_s)->setReadOnly(true);
    files->addWidget(kit::button(output, u"CommandChangeFile"_s, u"Create File"_s), 1, 2);
    layout->addWidget(output);

    QGroupBox* input = kit::frame(this, u"Frame1"_s, u"Enter either Euler angles or (hkl)[uvw]"_s);
    auto* values = new QGridLayout(input);
    values->addWidget(new QLabel(u"Roe /Matthies Euler angles (alpha,beta,gamma)"_s, input), 0, 0);
    values->addWidget(new QLabel(u"(hkl) <uvw> (Orthogonality required!)"_s, input), 1, 0);
    // Boxes go in columns from 1 on, because column 0 holds each row's caption.
    const auto addBoxes = [&](const QStringList& names, int row) {
        for (int n = 0; n < names.size(); ++n) {
            QLineEdit* box = kit::textBox(input, names.at(n));
            box->setMaximumWidth(kit::charWidth(box, 6));
            // Each input box's events pass through this form's eventFilter.
            box->installEventFilter(this);
            values->addWidget(box, row, n + 1);
        }
    };
    addBoxes(angleBoxes(), 0);
    addBoxes(indexBoxes(), 1);
    layout->addWidget(input);

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    QPushButton* run = kit::button(this, u"Command2"_s, u"Run"_s);
    run->setDefault(true);
    commands->addWidget(run);
    commands->addWidget(kit::button(this, u"Command1"_s, u"Initialize"_s));
    commands->addWidget(kit::button(this, u"CommandHelp"_s, u"Help"_s));
    QPushButton* close = kit::button(this, u"Command3"_s, u"Close"_s);
    commands->addWidget(close);
    // Close doubles as the cancel button.
    setCancelButton(close);
    layout->addLayout(commands);
    finishLoad();
}

void FormQIMB::setZero(const QStringList& boxes) {
    // Each name must belong to a QLineEdit on this form.
    for (const QString& name : boxes) control<QLineEdit>(name)->setText(u"0"_s);
}

bool FormQIMB::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse press zeroes the other kind. Moving into a box with Tab leaves the values
    // alone.
    if (event->type() == QEvent::MouseButtonPress) {
        if (angleBoxes().contains(watched->objectName())) setZero(indexBoxes());       // ResetTextH
        else if (indexBoxes().contains(watched->objectName())) setZero(angleBoxes());  // ResetTextABC
    }
    // The event is passed on rather than consumed, so the pressed box still takes focus.
    return kit::WorkbenchForm::eventFilter(watched, event);
}

}  // namespace quindol
