/*
 * Opens the contour-level dialog for a workbench, fills its twenty level boxes and two cutoffs
 * from the record, and wires its buttons. Only OK writes back, through takeLevels. The load and OK
 * each run inside kit::trapErrors under the names <code>CONTOURSLoad and <code>CONTOURSUnload, and
 * integerIn reports bad box text by throwing.
 */
#include "acquire_convert_display/plotting/ContourDialog.h"

#include "acquire_convert_display/plotting/FormCONTOURS.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "forms/OptionLists.h"
#include "kit/FormParts.h"
#include "kit/ModalDisplay.h"
#include "kit/NumberText.h"
#include "kit/Workbench.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

constexpr int kLevels = 20;

QList<QLineEdit*> levelBoxes(const FormCONTOURS& dialog) {
    QList<QLineEdit*> boxes;
    // Box j of the dialog holds level j+1 of the record.
    for (int j = 0; j < kLevels; ++j) boxes << dialog.control<QLineEdit>(kit::arrayName(u"Textlevel"_s, j));
    return boxes;
}

std::int16_t integerIn(const QLineEdit* box) {
    const auto value = kit::boxInteger(box);
    // Thrown so that the surrounding trapErrors reports it.
    if (!value) throw std::runtime_error("Overflow");
    return *value;
}

void setCaption(FormCONTOURS& dialog, const QString& name, const std::optional<QString>& caption) {
    if (caption) dialog.control<QLabel>(name)->setText(*caption);
}

// <CODE>CONTOURSUnload.
void takeLevels(FormCONTOURS& dialog, DatasetRecord& record) {
    // One-based, with index 0 unused; zeros fill the slots after the last kept level. For example,
    // boxes 5, 0, 12 give levels[1]=5, levels[2]=12 and used 2, and record levels 3 to 20 become
    // 0.
    std::int16_t levels[kLevels + 1] = {};
    int used = 0;
    for (QLineEdit* box : levelBoxes(dialog))
        if (const std::int16_t level = integerIn(box); level > 0) levels[++used] = level;
    const std::int16_t cutoff1 = integerIn(dialog.control<QLineEdit>(u"TextCutoff1"_s));
    const std::int16_t cutoff2 = integerIn(dialog.control<QLineEdit>(u"TextCutoff2"_s));
    for (int k = 1; k <= kLevels; ++k) record.ContourLevel[k] = levels[k];
    record.NumContours = std::int16_t(used);
    record.PlotSetting1 = cutoff1;
    record.PlotSetting2 = cutoff2;
}

}  // namespace

void showContourDialog(const QString& code, DatasetRecord& record, bool logarithmic, const ContourDialogLook& look) {
    shell().ErrorFlag = 0;
    kit::trapErrors(code + u"CONTOURSLoad"_s, [&] {
        auto* dialog = new FormCONTOURS();
        if (look.caption) dialog->setWindowTitle(*look.caption);
        setCaption(*dialog, u"Label4"_s, look.label4);
        setCaption(*dialog, u"Label5"_s, look.label5);
        setCaption(*dialog, u"Label6"_s, look.label6);
        dialog->control<QLineEdit>(u"TextCutoff2"_s)->setVisible(look.secondCutoff);
        const QList<QLineEdit*> boxes = levelBoxes(*dialog);
        for (int k = 1; k <= kLevels; ++k) boxes.at(k - 1)->setText(kit::boxText(int(record.ContourLevel[k])));
        dialog->control<QLineEdit>(u"TextCutoff1"_s)->setText(kit::boxText(int(record.PlotSetting1)));
        dialog->control<QLineEdit>(u"TextCutoff2"_s)->setText(kit::boxText(int(record.PlotSetting2)));

        const auto onClick = [dialog](const QString& button, std::function<void()> action) {
            QObject::connect(dialog->control<QPushButton>(button), &QPushButton::clicked, dialog, std::move(action));
        };
        // The unload name is built now and captured by value. The record is captured by reference,
        // so it must outlive the dialog.
        onClick(u"CommandOK"_s, [dialog, &record, unload = code + u"CONTOURSUnload"_s] {
            shell().ErrorFlag = 0;
            kit::trapErrors(unload, [&] {
                // Every box is read before the record is written, so a throw here leaves the
                // record unchanged and skips unload, which keeps the dialog open.
                takeLevels(*dialog, record);
                dialog->unload();
            });
        });
        onClick(u"CommandCancel"_s, [dialog] { dialog->unload(); });
        // Captures the box list by value; the boxes themselves belong to the dialog.
        onClick(u"CommandReinitialize"_s,
                [boxes, logarithmic] { MiscLoadContourLevels(logarithmic ? 1 : 0, boxes); });
        onClick(u"CommandHelp"_s, [] { ui().showHelp(66); });
        ui().setBusyPointer(false);
        kit::showModal(*dialog);
    });
}

}  // namespace quindol
