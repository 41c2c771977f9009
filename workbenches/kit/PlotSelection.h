#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/ConfigLines.h"

#include <QString>

class QGroupBox;
class QWidget;

namespace quindol::kit {

// The plots of a data file chosen by check boxes, as the plotting workbenches have them: the
// 42 boxes Check1_0 .. Check1_41 (one per plot, captioned with its label) and a count of the
// checked ones that follows every click.
struct PlotSelectionFrame {
    QString frameName = QStringLiteral("Frame4");
    QString caption;                                     // "Plot Selection (15 max)"
    QString countBox = QStringLiteral("TextSelectedPoleFigures");
    QString countCaption = QStringLiteral("Number of plots selected");
};
QGroupBox* plotSelectionFrame(QWidget* parent, const PlotSelectionFrame& parts);

// Record to form: every box cleared and disabled, then plots 1..N enabled, captioned and
// checked from PlotSelected. Selected plots after the first `most` are unselected, on the form
// and in the record. The count shows the checked boxes.
void showPlotSelection(QWidget* form, DatasetRecord& record, int most, const QString& countBox);

// Form to record: PlotSelected of all 42 boxes; returns the number checked.
int readPlotSelection(const QWidget* form, DatasetRecord& record);

// The count of selected plots checked at Save: none, or more than `most`, shows its error box
// titled `title` after a beep ("Error : you must specify at least one pole figure to plot").
bool selectionAccepted(int selected, int most, const QString& title);

// The focus to the first plot's box (where a refused selection sends the user).
void focusFirstPlot(QWidget* form);

// The plot lines of a configuration file: N, then per plot "'  ", the label, "  ' " and its
// flag. `trimmedLabels`: the label written trimmed, else as stored. Read back, a label is what
// stands between the apostrophes with the blanks removed.
void describePlotLines(ConfigLines& cfg, DatasetRecord& r, bool trimmedLabels);

}  // namespace quindol::kit
