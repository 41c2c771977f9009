#include "kit/OrientationFileFrame.h"

#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol::kit {

QGroupBox* orientationFileFrame(QWidget* parent) {
    QGroupBox* group = dataFileFrame(parent, {.frameName = u"FrameComponentFile"_s,
                                              .caption = u"Component File with Orientations or Misorientations"_s,
                                              .titleLabel = u"LabelTitle"_s,
                                              .fileLabel = u"LabelDataFile"_s,
                                              .fileCaption = u"File [.CPT]"_s});
    auto* layout = static_cast<QGridLayout*>(group->layout());
    QLineEdit* count = labelledBox(group, layout, 2, 0, u"LabelSTNumber"_s, u"Number of Orientations on File"_s,
                                   u"TextSTNumber"_s);
    count->setEnabled(false);
    count->setMaximumWidth(charWidth(count, 8));
    return group;
}

QGroupBox* orientationFormatFrame(QWidget* parent) {
    QGroupBox* group = frame(parent, u"FrameFormat"_s, u"Input File Format"_s);
    auto* layout = new QVBoxLayout(group);
    const char16_t* captions[] = {u"Standard cpt format", u"Ashcombe EBSP format",
                                  u"TSL OIM format (Weight 2=Image quality)", u"Channel OIM format",
                                  u"Short cpt format (only angles)"};
    int n = 0;
    for (const char16_t* caption : captions)
        layout->addWidget(optionButton(group, u"Option"_s + QString::number(++n), QString::fromUtf16(caption)));
    return group;
}

Params orientationFileParams() {
    return {{u"TextTitle"_s, {}, &DatasetRecord::Title},
            {u"TextDataFile"_s, {}, &DatasetRecord::DataFile},
            {u"TextSTNumber"_s, {}, &DatasetRecord::NumOrientations},
            {u"FrameFormat"_s, {}, &DatasetRecord::FileType, 1}};
}

}  // namespace quindol::kit
