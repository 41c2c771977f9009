/*
 * Builds the ODF/MDF tab bar and the symmetry frame below it, and keeps the two in step. An
 * OdfMdfSymmetry object parented to the frame owns the wiring. The notation buttons refill both
 * lists, while a tab switch swaps the labels, the transpose caption and the contents of the second
 * list. A pick in the crystal list applies lattice defaults to the form, and the refilling_ flag
 * stops selection changes made during a refill from doing so. isMdfMode reads the mode back from
 * the tab bar by its object name.
 */
#include "kit/OdfMdfTabFrame.h"

#include "core/ShellState.h"
#include "forms/LatticeFields.h"
#include "forms/OptionLists.h"
#include "kit/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

#include <array>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// This is the index of the "MDF File" tab, the second one added.
constexpr int kMdfTab = 1;

// The frame's controls and what their events do; lives as long as the frame.
class OdfMdfSymmetry final : public QObject {
public:
    // The object is parented to the frame and deleted with it; form_ and tabs_ are used by its
    // slots, so both must outlive the frame.
    OdfMdfSymmetry(QWidget* form, QTabBar* tabs, QGroupBox* frame, bool transposeBox)
        : QObject(frame), form_(form), tabs_(tabs) {
        auto* layout = new QGridLayout(frame);
        international_ = optionButton(frame, u"OptionInternational"_s, u"International"_s);
        QRadioButton* schoenflies = optionButton(frame, u"OptionSchoenflies"_s, u"Schoenflies"_s);
        // The button is checked before its signal is connected, so this triggers no refill; the
        // refill(false) at the end of the constructor fills the lists instead.
        international_->setChecked(true);
        crystal_ = dropDownList(frame, u"ComboCrystalSymmetry"_s);
        second_ = dropDownList(frame, u"ComboSampleSymmetry"_s);
        odfLabels_ = {label(frame, u"Label1ODF"_s, u"Crystal Symmetry"_s), label(frame, u"Label2ODF"_s, u"Sample Symmetry"_s)};
        mdfLabels_ = {label(frame, u"Label1MDF"_s, u"1st Crystal Symmetry"_s),
                      label(frame, u"Label2MDF"_s, u"2nd Crystal Symmetry"_s)};
        // Both label sets share the same grid cells, and only one set is visible at a time,
        // starting with the ODF labels.
        for (QLabel* mdf : mdfLabels_) mdf->hide();
        layout->addWidget(international_, 0, 0);
        layout->addWidget(schoenflies, 0, 1);
        for (int row = 0; row < 2; ++row) {
            layout->addWidget(odfLabels_[row], row + 1, 0);
            layout->addWidget(mdfLabels_[row], row + 1, 0);
        }
        layout->addWidget(crystal_, 1, 1);
        layout->addWidget(second_, 2, 1);
        if (transposeBox) {
            // The designed caption; a tab switch sets the caption of its mode.
            transpose_ = checkBox(frame, u"CheckTrans"_s, u"Transpose Crystal-\"Sample\" Symmetry"_s);
            layout->addWidget(transpose_, 3, 0, 1, 2);
        }

        connect(international_, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) refill(false);
        });
        connect(schoenflies, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) refill(true);
        });
        connect(crystal_, &QComboBox::currentIndexChanged, this, [this](int index) {
            // A cleared list (index -1) is no choice; the refill that follows selects one.
            if (index >= 0 && !refilling_) MiscLatticeDefaults(form_, index + 1);
        });
        connect(tabs_, &QTabBar::currentChanged, this, [this] { switchMode(); });
        // The first added tab is current at this point, so the second list starts with sample
        // symmetries.
        refill(false);
    }

private:
    bool mdf() const { return tabs_->currentIndex() == kMdfTab; }

    void refill(bool schoenflies) {
        const int flag = schoenflies ? 1 : 0;
        refilling_ = true;
        MiscLoadCrystalSymmetryOptions(flag, crystal_);
        // The second list is loaded only when loading the crystal list left the shell's error flag
        // at 0.
        if (shell().ErrorFlag == 0) {
            if (mdf())
                MiscLoadCrystalSymmetryOptions(flag, second_);
            else
                MiscLoadSampleSymmetryOptions(flag, second_);
        }
        refilling_ = false;
    }

    void switchMode() {
        const bool mdfMode = mdf();
        for (QLabel* label : mdfLabels_) label->setVisible(mdfMode);
        for (QLabel* label : odfLabels_) label->setVisible(!mdfMode);
        if (transpose_)
            transpose_->setText(mdfMode ? u"Transpose 1st-2nd Crystal Symmetry"_s
                                        : u"Transpose Crystal-Sample Symmetry"_s);
        // A tab switch always loads the second list with flag 0, whichever notation button is
        // checked.
        if (mdfMode)
            MiscLoadCrystalSymmetryOptions(0, second_);
        else
            MiscLoadSampleSymmetryOptions(0, second_);
        // refilling_ is false here, so a crystal-list selection change caused by this call can
        // apply lattice defaults.
        selectCrystalSymmetry(form_, 1);
    }

    QWidget* form_;
    QTabBar* tabs_;
    QRadioButton* international_;
    QComboBox* crystal_;
    QComboBox* second_;
    std::array<QLabel*, 2> odfLabels_{};
    std::array<QLabel*, 2> mdfLabels_{};
    QCheckBox* transpose_ = nullptr;
    bool refilling_ = false;  // the refill's own selection change applies no lattice rules
};

}  // namespace

OdfMdfTabs odfMdfTabFrame(QWidget* form, const OdfMdfTabFrame& parts) {
    auto* tabs = new QTabBar(form);
    tabs->setObjectName(u"TabOdfMdf"_s);
    tabs->addTab(u"ODF File"_s);
    tabs->addTab(u"MDF File"_s);
    tabs->setExpanding(false);
    QGroupBox* group = frame(form, parts.frameName, parts.caption);
    // The returned pointer is not kept, because the group owns the object as its QObject parent.
    new OdfMdfSymmetry(form, tabs, group, parts.transposeBox);
    return {tabs, group};
}

bool isMdfMode(const QWidget* form) {
    const auto* tabs = form->findChild<const QTabBar*>(u"TabOdfMdf"_s);
    // Returns false when the form has no TabOdfMdf tab bar.
    return tabs && tabs->currentIndex() == kMdfTab;
}

}  // namespace quindol::kit
