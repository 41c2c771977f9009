/*
 * Builds the data-file and input-format frames of a workbench that reads individual orientations,
 * and converts the orientation count between the record and the text in its box. The count is held
 * in two fields, NumOrientations and the MoreOrientations flag. orientationCountText joins them
 * into "N" or "more than N", and readOrientationCount splits that text again. orientationsOnFile
 * turns the flag into the largest 32-bit count.
 */
#include "kit/OrientationFileFrame.h"

#include "core/listio/PlainNumber.h"
#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace quindol::kit {

QGroupBox* orientationFileFrame(QWidget* parent, const OrientationFrames& names) {
    QGroupBox* group = dataFileFrame(parent, names.file);
    auto* layout = static_cast<QGridLayout*>(group->layout());
    QLineEdit* count = labelledBox(group, layout, 2, 0, names.countLabel, u"Number of Orientations on File"_s,
                                   u"TextSTNumber"_s);
    count->setEnabled(false);
    count->setMaximumWidth(charWidth(count, 8));
    return group;
}

QGroupBox* orientationFormatFrame(QWidget* parent, const OrientationFrames& names) {
    QGroupBox* group = frame(parent, names.formatFrame, u"Input File Format"_s);
    auto* layout = new QVBoxLayout(group);
    const QString captions[] = {u"Standard cpt format"_s, u"Ashcombe EBSP format"_s,
                                u"TSL OIM format (Weight 2=Image quality)"_s, u"Channel OIM format"_s,
                                names.shortFormatCaption};
    int n = 0;
    for (const QString& caption : captions)
        layout->addWidget(optionButton(group, u"Option"_s + QString::number(++n), caption));
    return group;
}

QString orientationCountText(const DatasetRecord& record) {
    const QString count = QString::number(record.NumOrientations);
    return record.MoreOrientations ? u"more than "_s + count : count;
}

QString readOrientationCount(const QString& text, DatasetRecord& record) {
    const QString moreThan = u"more than "_s;
    const bool more = text.startsWith(moreThan);
    // The prefix is cut before parsing, so "more than 500000" parses as 500000 with more set to
    // true.
    const std::optional<std::int32_t> count = roundToInt32(leadingNumber(more ? text.mid(moreThan.size()) : text));
    // This return comes before either field is written, so an overflow leaves the record
    // unchanged.
    if (!count) return u"Overflow"_s;
    record.NumOrientations = *count;
    record.MoreOrientations = more ? 1 : 0;
    return {};
}

std::int32_t orientationsOnFile(const DatasetRecord& record) {
    // When the flag is set, the stopped count is replaced by 2147483647 rather than returned.
    return record.MoreOrientations ? std::numeric_limits<std::int32_t>::max() : record.NumOrientations;
}

// The format frame binds with 1 as its default, matching Option1 to FileType 1.
Params orientationFileParams(const OrientationFrames& names) {
    return {{u"TextTitle"_s, {}, &DatasetRecord::Title},
            {u"TextDataFile"_s, {}, &DatasetRecord::DataFile},
            {u"TextSTNumber"_s, {}, &DatasetRecord::NumOrientations},
            {names.formatFrame, {}, &DatasetRecord::FileType, 1}};
}

}  // namespace quindol::kit
