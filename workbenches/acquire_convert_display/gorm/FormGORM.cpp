/*
 * A modal Bragg-angle calculator that keeps no record and runs no program: it builds its controls,
 * then does all its work in calculate(). The anode option buttons write their wavelength into the
 * Text8 box, and Enter clears it to 0 for a typed value. Calculate reads Text8 and TextInput, lets
 * Option1 choose the direction of Bragg's law, and shows either the number in TextOutput or the
 * refusal's message. The controls are found again by object name, so the names given at
 * construction and those used in calculate() must match.
 */
#include "acquire_convert_display/gorm/FormGORM.h"

#include "acquire_convert_display/gorm/BraggAngle.h"
#include "core/UiServices.h"
#include "kit/FormParts.h"
#include "kit/ModalDisplay.h"
#include "kit/NumberText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// One anode line: the option's object name, its caption and the wavelength text written into the
// box when the option is clicked.
struct Wavelength {
    const char* option;
    const char* caption;
    const char* value;
};
// The fixed table of anode lines (Angstrom).
constexpr Wavelength kWavelengths[] = {
    {"Option3", "MoKa (0.7107)", "0.7107"}, {"Option4", "CuKa (1.5418)", "1.5418"},
    {"Option5", "CoKa (1.7902)", "1.7902"}, {"Option6", "FeKa (1.9373)", "1.9373"},
    {"Option7", "CrKa (2.2909)", "2.2909"},
};

// A box's text as a single-precision number; nothing when it is not one.
std::optional<float> numberIn(const QLineEdit* box) {
    // Text that is not a number, including an empty box, fails here. For example " 1.5418" gives
    // 1.5418f, while "" or "abc" gives nothing.
    bool ok = false;
    const float value = box->text().trimmed().toFloat(&ok);
    return ok ? std::optional<float>(value) : std::nullopt;
}

}  // namespace

FormGORM::FormGORM()
    : kit::WorkbenchForm({.objectName = u"FormGORM"_s, .caption = u"2 THETA - D"_s}) {
    QGroupBox* lines = kit::frame(this, u"Frame1"_s, u"Wavelength"_s);
    auto* linesLayout = new QGridLayout(lines);
    QLineEdit* lambda = kit::textBox(lines, u"Text8"_s);
    installKeyFilter(lambda, KeyFilter::Real);
    int row = 0;
    for (const Wavelength& line : kWavelengths) {
        QRadioButton* option = kit::optionButton(lines, QString::fromLatin1(line.option), QString::fromLatin1(line.caption));
        linesLayout->addWidget(option, row++, 0, 1, 2);
        // The wavelength is captured as a QString when the option is connected. Because lambda is
        // the connection's context, the connection ends with that box.
        connect(option, &QRadioButton::clicked, lambda, [lambda, value = QString::fromLatin1(line.value)] {
            lambda->setText(value);
        });
    }
    QRadioButton* enter = kit::optionButton(lines, u"Option8"_s, u"Enter"_s);
    // Enter puts 0 into the box rather than a wavelength, and the user types the value in its
    // place.
    connect(enter, &QRadioButton::clicked, lambda, [lambda] { lambda->setText(u"0"_s); });
    linesLayout->addWidget(enter, row, 0);
    linesLayout->addWidget(lambda, row, 1);

    // The direction options sit in their own frame. Qt radio buttons are exclusive only among
    // siblings, so choosing a direction leaves the chosen anode line alone.
    QGroupBox* direction = kit::frame(this, u"Frame2"_s, QString());
    auto* directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(kit::optionButton(direction, u"Option1"_s, u"2Theta from d"_s));
    directionLayout->addWidget(kit::optionButton(direction, u"Option2"_s, u"d from 2Theta"_s));

    QGroupBox* values = kit::frame(this, u"Frame3"_s, QString());
    auto* valuesLayout = new QGridLayout(values);
    QLineEdit* input = kit::labelledBox(values, valuesLayout, 0, 0, u"Label1"_s, u"Enter (deg / A)"_s, u"TextInput"_s);
    installKeyFilter(input, KeyFilter::Real);
    QLineEdit* output = kit::labelledBox(values, valuesLayout, 1, 0, u"Label2"_s, u"Result (A / deg)"_s, u"TextOutput"_s);
    output->setStyleSheet(u"color: red"_s);

    QPushButton* calculate = kit::button(this, u"Command1"_s, u"Calculate"_s);
    // As the default button, Calculate is the one that Return presses.
    calculate->setDefault(true);
    QPushButton* close = kit::button(this, u"Command2"_s, u"Close"_s);
    setCancelButton(close);
    connect(calculate, &QPushButton::clicked, this, &FormGORM::calculate);
    connect(close, &QPushButton::clicked, this, &FormGORM::unload);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(calculate);
    buttons->addWidget(close);
    auto* right = new QVBoxLayout;
    right->addWidget(direction);
    right->addWidget(values);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(lines);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // As the calculator opens: CuKa, 2 theta from d, no result.
    control<QRadioButton>(u"Option4"_s)->setChecked(true);
    // The box text must agree with the checked Option4, since clicking an option is the only other
    // thing that writes it.
    lambda->setText(u"1.5418"_s);
    control<QRadioButton>(u"Option1"_s)->setChecked(true);
    output->clear();

    finishLoad();
    // The calculator's window may be resized, unlike the workbench forms.
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    // The size reached once finishLoad has run becomes the minimum. The maximum is lifted so the
    // window can still grow.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
}

// This uses Text8, not the checked anode option, so a typed wavelength is what counts. Both boxes
// must parse before either formula runs.
void FormGORM::calculate() {
    const std::optional<float> lambda = numberIn(control<QLineEdit>(u"Text8"_s));
    const std::optional<float> x = numberIn(control<QLineEdit>(u"TextInput"_s));
    if (!lambda || !x) {
        ui().beep();
        ui().message(u"GORM"_s, u"Type mismatch"_s, MsgIcon::Critical);
        return;
    }
    const bool fromSpacing = control<QRadioButton>(u"Option1"_s)->isChecked();
    // With lambda 1.5418 and d 2.0, the law gives about 45.34 degrees for 2 theta. Any d below
    // 0.7709, which is lambda / 2, is refused.
    const BraggResult result = fromSpacing ? twoThetaFromSpacing(*lambda, *x) : spacingFromTwoTheta(*lambda, *x);
    if (const auto* refused = std::get_if<OutOfRange>(&result)) {
        ui().beep();
        ui().setBusyPointer(false);
        ui().message(u"GORM"_s, refused->message, MsgIcon::Warning);
        return;
    }
    control<QLineEdit>(u"TextOutput"_s)->setText(kit::shownNumber(std::get<float>(result)));
}

void GORMLoad() {
    auto* form = new FormGORM();
    kit::showModal(*form);
}

}  // namespace quindol
