#include "kit/OrientationSelection.h"

#include "core/listio/PlainNumber.h"
#include "forms/FocusLeave.h"
#include "forms/MiscDifference.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// Runs `action` when the user leaves `box` (not when another window takes the focus).
class OnLeave final : public QObject {
public:
    OnLeave(QLineEdit* box, std::function<void()> action) : QObject(box), action_(std::move(action)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && userLeftControl(static_cast<QFocusEvent*>(event)->reason()))
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

QString box(const QString& code, const char16_t* name) { return u"Text"_s + code + QString::fromUtf16(name); }

// The other box of the pair: the orientations on the file less this box's number. A count that
// says "more than ..." (the reader stopped counting) stands for as many as a 32-bit count holds.
QString otherOfPair(const QLineEdit* box, const QLineEdit* onFile) {
    if (!onFile->text().startsWith(u"more than"_s)) return MiscDifference(box, onFile);
    return plainNumber(double(std::numeric_limits<std::int32_t>::max()) - leadingNumber(box->text()));
}

}  // namespace

Params orientationSelectionParams(const OrientationSelection& s) {
    using R = DatasetRecord;
    const QString& code = s.code;
    return {{box(code, u"nskip"), s.captions.value(0), &R::NumSkip, 0, KeyFilter::Integer},
            {box(code, u"ns"), s.captions.value(1), &R::NumUsed, {}, KeyFilter::Integer},
            {box(code, u"nphase"), s.captions.value(2), &R::NumPhases, 1, s.phaseFilter},
            {box(code, u"wmin1"), s.captions.value(3), &R::WeightMin1, 0, KeyFilter::Real},
            {box(code, u"wmin2"), s.captions.value(4), &R::WeightMin2, 0, KeyFilter::Real},
            {box(code, u"wmin3"), s.captions.value(5), &R::WeightMin3, 0}};
}

void linkSkipAndUse(QWidget* form, const QString& code) {
    auto* use = form->findChild<QLineEdit*>(box(code, u"ns"));
    auto* skip = form->findChild<QLineEdit*>(box(code, u"nskip"));
    auto* onFile = form->findChild<QLineEdit*>(u"TextSTNumber"_s);
    if (!use || !skip || !onFile) return;
    new OnLeave(use, [=] { skip->setText(otherOfPair(use, onFile)); });
    new OnLeave(skip, [=] { use->setText(otherOfPair(skip, onFile)); });
}

}  // namespace quindol::kit
