/*
 * Lays out the Modify Contour Levels dialog. It has a two-column grid of 20 integer-only level
 * boxes, two cutoff boxes, and four command buttons. It only creates and names the controls.
 * Label4, Label5 and Label6 are left without text here, and the controls are reached by their
 * object names.
 */
#include "acquire_convert_display/plotting/FormCONTOURS.h"

#include "forms/KeyFilters.h"
#include "kit/FormParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormCONTOURS::FormCONTOURS()
    : kit::WorkbenchForm({.objectName = u"FormCONTOURS"_s, .caption = u"Modify Contour Levels"_s, .helpContext = 66}) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::label(this, u"Label1"_s, u"You can change, add, or delete contour levels."_s));
    layout->addWidget(kit::label(this, u"LabelLevelUnit"_s,
                                 u"Levels and cutoffs in hundredths of m.r.d. (100 = 1 m.r.d.)"_s));

    auto* levels = new QGridLayout;
    levels->addWidget(kit::label(this, u"Label2"_s, u"level"_s), 0, 0, Qt::AlignHCenter);
    levels->addWidget(kit::label(this, u"Label3"_s, u"level"_s), 0, 1, Qt::AlignHCenter);
    // Box j goes to row 1 + j % 10 and column j / 10. Traced: j = 0 gives row 1, column 0; j = 9
    // gives row 10, column 0; j = 10 gives row 1, column 1; j = 19 gives row 10, column 1. Row 0
    // holds the two "level" headers.
    for (int j = 0; j < 20; ++j) {
        QLineEdit* box = kit::textBox(this, kit::arrayName(u"Textlevel"_s, j));
        box->setFixedWidth(kit::charWidth(box, 7));
        // The key filter lets only integers be typed, matching the whole-number hundredths the
        // levels are kept in.
        installKeyFilter(box, KeyFilter::Integer);
        levels->addWidget(box, 1 + j % 10, j / 10);
    }
    auto* cutoffs = new QVBoxLayout;
    for (const auto& [labelName, boxName] : {std::pair{u"Label4"_s, u"TextCutoff1"_s}, {u"Label5"_s, u"TextCutoff2"_s}}) {
        cutoffs->addWidget(kit::label(this, labelName, {}));
        QLineEdit* box = kit::textBox(this, boxName);
        box->setFixedWidth(kit::charWidth(box, 7));
        installKeyFilter(box, KeyFilter::Integer);
        cutoffs->addWidget(box);
    }
    cutoffs->addWidget(kit::label(this, u"Label6"_s, {}));
    cutoffs->addStretch(1);
    for (const auto& [name, caption] : {std::pair{u"CommandOK"_s, u"OK"_s},
                                         {u"CommandCancel"_s, u"Cancel"_s},
                                         {u"CommandReinitialize"_s, u"Reinitialize Default Contours"_s},
                                         {u"CommandHelp"_s, u"Help"_s}})
        cutoffs->addWidget(kit::button(this, name, caption));
    // OK is the default button, so Enter triggers it.
    control<QPushButton>(u"CommandOK"_s)->setDefault(true);
    setCancelButton(control<QPushButton>(u"CommandCancel"_s));

    auto* body = new QHBoxLayout;
    body->addLayout(levels);
    body->addSpacing(12);
    body->addLayout(cutoffs);
    layout->addLayout(body);
    // This is called last, once every control and layout is in place.
    finishLoad();
}

}  // namespace quindol
