/*
 * Builds a grid of 42 plot check boxes with a count box, and moves plot flags between the record
 * and the boxes. The record's PlotSelected is indexed from 1, while the boxes are named from
 * Check1_0, so plot i is box i - 1 throughout. The frame must exist before show and read, which
 * find the boxes by name. The count is set by showPlotSelection and then moved by clicks.
 * describePlotLines serves both writing and reading a configuration file through the same
 * ConfigLines calls.
 */
#include "kit/PlotSelection.h"

#include "core/UiServices.h"
#include "kit/FormParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

constexpr int kBoxes = MaxPoleFigures;  // 42
// Seven rows give six columns. Box j sits at row j % 7, column j / 7, so box 9 is at row 2, column
// 1.
constexpr int kRows = 7;

QCheckBox* plotBox(const QWidget* form, int index) {
    return form->findChild<QCheckBox*>(arrayName(u"Check1"_s, index));
}

int checkedCount(const QWidget* form) {
    int checked = 0;
    for (int j = 0; j < kBoxes; ++j)
        if (QCheckBox* box = plotBox(form, j); box && box->isChecked()) ++checked;
    return checked;
}

}  // namespace

QGroupBox* plotSelectionFrame(QWidget* parent, const PlotSelectionFrame& parts) {
    QGroupBox* group = frame(parent, parts.frameName, parts.caption);
    auto* grid = new QGridLayout(group);
    QLineEdit* count = nullptr;
    for (int j = 0; j < kBoxes; ++j) {
        QCheckBox* box = checkBox(group, arrayName(u"Check1"_s, j));
        box->setMinimumWidth(charWidth(box, 6));
        grid->addWidget(box, j % kRows, j / kRows);
    }
    auto* caption = new QLabel(parts.countCaption, group);
    // The count caption spans the first three columns of the row below the boxes, and the count
    // box takes the fourth.
    grid->addWidget(caption, kRows, 0, 1, 3, Qt::AlignRight);
    count = textBox(group, parts.countBox);
    count->setFixedWidth(charWidth(count, 4));
    count->setText(u"0"_s);
    grid->addWidget(count, kRows, 3);
    // A click moves the count by one, whatever it showed before.
    for (int j = 0; j < kBoxes; ++j)
        QObject::connect(plotBox(group, j), &QCheckBox::clicked, group, [count](bool checked) {
            count->setText(QString::number(count->text().toInt() + (checked ? 1 : -1)));
        });
    return group;
}

void showPlotSelection(QWidget* form, DatasetRecord& record, int most, const QString& countBox) {
    for (int j = 0; j < kBoxes; ++j) {
        QCheckBox* box = plotBox(form, j);
        if (!box) continue;
        box->setChecked(false);
        box->setEnabled(false);
        box->setText({});
    }
    int selected = 0;
    // Never more plots than boxes, and a negative count shows none.
    const int plots = std::clamp<int>(record.NumPoleFigures, 0, kBoxes);
    for (int i = 1; i <= plots; ++i) {
        QCheckBox* box = plotBox(form, i - 1);
        if (!box) continue;
        // Only flags of 1 are counted. With most = 15 and 17 flags set, the 16th and 17th are
        // reset to 0 in the record before their boxes are shown.
        if (record.PlotSelected[i] == 1 && ++selected > most) record.PlotSelected[i] = 0;
        box->setEnabled(true);
        box->setChecked(record.PlotSelected[i] == 1);
        box->setText(record.PoleFigureLabel[i]);
    }
    if (auto* count = form->findChild<QLineEdit*>(countBox)) count->setText(QString::number(checkedCount(form)));
}

int readPlotSelection(const QWidget* form, DatasetRecord& record) {
    int checked = 0;
    for (int j = 0; j < kBoxes; ++j) {
        const QCheckBox* box = plotBox(form, j);
        const bool on = box && box->isChecked();
        // All 42 flags are written, including those of disabled boxes; a missing box counts as
        // unchecked.
        record.PlotSelected[j + 1] = on ? 1 : 0;
        checked += on;
    }
    return checked;
}

bool selectionAccepted(int selected, int most, const QString& title) {
    QString refusal;
    if (selected == 0) refusal = u"Error : you must specify at least one pole figure to plot"_s;
    if (selected > most)
        refusal = u"Error : you must specify no more than "_s + QString::number(most) + u" pole figures to plot"_s;
    if (refusal.isEmpty()) return true;
    ui().beep();
    ui().message(title, refusal, MsgIcon::Warning);
    return false;
}

void focusFirstPlot(QWidget* form) {
    if (QCheckBox* box = plotBox(form, 0)) box->setFocus();
}

void describePlotLines(ConfigLines& cfg, DatasetRecord& r, bool trimmedLabels) {
    cfg.line(r.NumPoleFigures);
    for (int i = 1; i <= cfg.bound(r.NumPoleFigures, MaxPoleFigures); ++i) {
        QString text;
        if (!cfg.isReading()) {
            const QString label = trimmedLabels ? r.PoleFigureLabel[i].trimmed() : r.PoleFigureLabel[i];
            // Label "111" with flag 1 writes "'  111  ' 1".
            text = u"'  "_s + label + u"  ' "_s + QString::number(r.PlotSelected[i]);
        }
        cfg.line(WholeLine{text});
        if (!cfg.isReading()) continue;
        const qsizetype open = text.indexOf(u'\'');
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'\'', open + 1);
        // Without a closing apostrophe, the whole line with its blanks removed becomes the label,
        // and the flag is 0.
        if (close < 0) {
            r.PoleFigureLabel[i] = text.simplified().remove(u' ');
            r.PlotSelected[i] = 0;
            continue;
        }
        r.PoleFigureLabel[i] = text.mid(open + 1, close - open - 1).remove(u' ');
        // The flag is the first word after the closing apostrophe; "' 200 ' 1 x" gives 1, and a
        // word that is not a number gives 0.
        r.PlotSelected[i] = std::int16_t(text.mid(close + 1).trimmed().section(u' ', 0, 0).toShort());
    }
}

}  // namespace quindol::kit
