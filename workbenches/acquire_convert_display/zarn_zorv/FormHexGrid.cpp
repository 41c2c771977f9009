#include "acquire_convert_display/zarn_zorv/FormHexGrid.h"

#include "kit/FormParts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quindol {

FormHexGrid::FormHexGrid(const HexGridMember& member, const kit::Declaration& declaration)
    : kit::WorkbenchForm({.objectName = member.form, .caption = member.caption, .helpContext = member.helpContext}) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::dataFileFrame(this, {.caption = member.fileFrame, .fileCaption = member.fileCaption}));
    control<QPushButton>(u"CommandChangeFile"_s)->setText(u"Create File"_s);
    layout->addWidget(kit::paramFrame(this, declaration.frame(u"Frame1"_s)));
    if (member.tool == HexGridTool::ZORV) {
        QGroupBox* conventions = kit::frame(this, u"Frame2"_s, u"Positive rotation conventions"_s);
        auto* inner = new QVBoxLayout(conventions);
        inner->addWidget(kit::label(conventions, u"Image1"_s,
                                    u"Z 1 (\u03b1), X (\u03b2), Y (\u03b3), Z 2 (\u03b4): each counter-clockwise\n"
                                    u"seen from the positive end of its axis towards the origin"_s));
        layout->addWidget(conventions);
    }
    layout->addLayout(commandButtonRow(addCommandButtons()));
    finishLoad();
}

}  // namespace quindol
