#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;

namespace quindol::kit {

// The base of every workbench form and dialog:
// - fixed dialog border, no minimise or maximise button, the caption given;
// - the form font: the platform's default sans-serif at the point size given, bold or not;
// - a help context (F1) and centring on the screen, as a form's Load handler does;
// - "unload": closing the form (Close button, Esc, the title bar) destroys it, so the next use
//   builds it afresh from the record, as the module's Load expects.
// A derived form builds its controls in its constructor, then calls finishLoad().
class WorkbenchForm : public QDialog {
    Q_OBJECT
public:
    struct Look {
        QString objectName;   // "FormDOSA"
        QString caption;      // "DOSA: Calculation of ODF from Pole Figures"
        int helpContext = 0;  // F1
        double pointSize = 8.25;
        bool bold = true;
    };

    explicit WorkbenchForm(const Look& look, QWidget* parent = nullptr);

    // Unloads the form: hides it (ending a modal display) and destroys it later.
    void unload();
    bool isUnloaded() const { return unloaded_; }

    // Shows the form again after it was hidden to make room for one of its dialogs, now not
    // modally (its modal display ended when it was hidden).
    void showModeless();

    // A control of the form by its name ("TextTitle", "Check1_3"); nullptr when missing.
    template <class T>
    T* control(const QString& name) const {
        return findChild<T*>(name);
    }

protected:
    // The buttons a workbench form ends with: CommandRun "Run" (the default button), CommandHelp
    // "Help" and CommandCancel (the cancel button, captioned "Close" unless given otherwise).
    struct CommandButtons {
        QPushButton* run;
        QPushButton* help;
        QPushButton* cancel;
    };
    CommandButtons addCommandButtons(const QString& cancelCaption = QStringLiteral("Close"));
    // The three buttons right-aligned in a row, as the form's last line.
    static QHBoxLayout* commandButtonRow(const CommandButtons& buttons);

    // Fixes the size to the layout and centres the form (MiscCenterForm).
    void finishLoad();
    // Esc and the title bar's close button: the click of the form's cancel button when it has
    // one (so "Close" and "Cancel" keep their own handlers), else unload.
    void setCancelButton(QAbstractButton* button);
    void reject() override;

private:
    QPointer<QAbstractButton> cancelButton_;
    bool unloaded_ = false;
};

// The one instance of a form that its module uses, loaded on first use (as referring to a form
// loads it) and gone after unload. `Form` must be constructible without arguments; `setUp`
// wires each new instance to the module (kit::wireCommands).
template <class Form>
class FormSlot {
public:
    explicit FormSlot(std::function<void(Form&)> setUp = {}) : setUp_(std::move(setUp)) {}

    Form& get() {
        if (form_ && form_->isUnloaded()) form_ = nullptr;  // still waiting to be destroyed
        if (!form_) {
            form_ = new Form();
            if (setUp_) setUp_(*form_);
        }
        return *form_;
    }
    bool isLoaded() const { return form_ && !form_->isUnloaded(); }
    Form* loaded() const { return isLoaded() ? form_.data() : nullptr; }
    void unload() {
        if (form_) form_->unload();
        form_ = nullptr;
    }

private:
    std::function<void(Form&)> setUp_;
    QPointer<Form> form_;
};

}  // namespace quindol::kit
