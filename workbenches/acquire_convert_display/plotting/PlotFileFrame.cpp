/*
 * Extends the shared data-file frame with a row of three read-only figures: number of plots,
 * maximum and minimum. The row ends with the hundredths unit label.
 */
#include "acquire_convert_display/plotting/PlotFileFrame.h"

#include "acquire_convert_display/plotting/ValueUnit.h"
#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quindol {

QGroupBox* plotFileFrame(QWidget* parent) {
    QGroupBox* input = kit::dataFileFrame(
        parent, {.frameName = u"Frame1"_s, .caption = u"Input File Selection"_s, .fileCaption = u"File [.X??]"_s});
    // This relies on dataFileFrame having created a button named CommandChangeFile. Only its text
    // changes.
    input->findChild<QPushButton*>(u"CommandChangeFile"_s)->setText(u"ChangeFile"_s);
    // The cast assumes the data-file frame's layout is a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(input->layout());
    auto* counts = new QHBoxLayout;
    for (const auto& [name, caption] : {std::pair{u"TextNumberofPoleFigures"_s, u"Number of Plots"_s},
                                         {u"TextPlotMaximum"_s, u"Maximum"_s},
                                         {u"TextPlotMinimum"_s, u"Minimum"_s}}) {
        counts->addWidget(kit::label(input, {}, caption));
        QLineEdit* box = kit::textBox(input, name);
        box->setFixedWidth(kit::charWidth(box, 6));
        // The boxes are disabled because their values come from the data file, not from the user.
        box->setEnabled(false);
        counts->addWidget(box);
    }
    counts->addWidget(hundredthsLabel(input, u"LabelValueUnit"_s));  // of the maximum and minimum
    counts->addStretch(1);
    // The row goes under the frame's existing rows, at row 2, spanning three columns.
    grid->addLayout(counts, 2, 0, 1, 3);
    return input;
}

}  // namespace quindol
