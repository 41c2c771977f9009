/*
 * Builds the KADO form: the input-file frame on top, then three frames side by side for input
 * format, smoothing and the declaration's Frame2 absorption parameters, and finally the command
 * buttons. Each option frame stacks its buttons in one grid column and can add parameter rows
 * beneath them. The smoothing frame takes the declaration's Frame1_0 rows this way, which places
 * the cycle count under the smoothing options.
 */
#include "acquire_convert_display/kado/FormKADO.h"

#include "kit/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// A frame of option buttons, one below the other, named and captioned as given; rows of
// parameters may follow under them.
QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& caption,
                       const QList<std::pair<QString, QString>>& options, const kit::Params& below = {}) {
    QGroupBox* group = kit::frame(parent, name, caption);
    auto* layout = new QGridLayout(group);
    int row = 0;
    // Each option spans both grid columns, so the label and box columns of any parameter rows
    // below stay aligned.
    for (const auto& [option, text] : options) layout->addWidget(kit::optionButton(group, option, text), row++, 0, 1, 2);
    kit::addParamRows(group, layout, below);
    return group;
}

// The input file under its heading: title, file and Change File.
QGroupBox* inputFrame(QWidget* parent) {
    QGroupBox* group = kit::frame(parent, u"Frame4"_s, u"Selection of Input Files"_s);
    auto* layout = new QGridLayout(group);
    layout->addWidget(kit::label(group, u"Label1"_s,
                                 u"Input file with corrected FIT2D data (String) or name of control file (Array)"_s),
                      0, 0, 1, 3);
    kit::labelledBox(group, layout, 1, 0, u"Label2"_s, u"Title"_s, u"TextTitle"_s);
    // The file box is disabled, so the file is chosen only through Change File.
    kit::labelledBox(group, layout, 2, 0, u"Label3"_s, u"File [ .FIT]"_s, u"TextDataFile"_s)->setEnabled(false);
    layout->addWidget(kit::button(group, u"CommandChangeFile"_s, u"Change File"_s), 2, 2);
    layout->setColumnStretch(1, 1);
    return group;
}

}  // namespace

FormKADO::FormKADO(const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = u"formKADO"_s,
                          .caption = u"KADO: Enter Intensities from FIT2D into Pole Figures"_s,
                          .helpContext = 61}) {
    auto* options = new QHBoxLayout;
    // AlignTop keeps the three frames aligned at their tops, even though their heights differ.
    options->addWidget(optionFrame(this, kit::arrayName(u"Frame1"_s, 1), u"Input Format"_s,
                                   {{u"Option4"_s, u"String: Intensity, chi,phi,theta (ID15)"_s},
                                    {u"Option5"_s, u"Array: Intensity (chi,phi) (ID11)"_s},
                                    {u"Option6"_s, u"???"_s}}),
                       0, Qt::AlignTop);
    options->addWidget(optionFrame(this, kit::arrayName(u"Frame1"_s, 0), u"Smoothing Choices"_s,
                                   {{u"Option1"_s, u"Enter only"_s}, {u"Option2"_s, u"Fill"_s},
                                    {u"Option3"_s, u"Fill and smooth"_s}},
                                   declaration.frame(u"Frame1_0"_s).params),
                       0, Qt::AlignTop);
    options->addWidget(kit::paramFrame(this, declaration.frame(u"Frame2"_s)), 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputFrame(this));
    layout->addLayout(options);
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
