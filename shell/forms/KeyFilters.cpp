/*
 * Filters what may be typed, pasted, dropped or composed into a text box. The free functions
 * decide per key code or per whole text; KeyFilterGuard is an event filter that routes each input
 * path of one box through those decisions. Key presses are reduced to a code by typedKeyCode and
 * checked with keyAllowed. Text arriving in one piece is checked with textAllowed and is either
 * passed on untouched or refused whole. The MiscKey procedures apply the same key rules to a code
 * held by the caller.
 */
#include "forms/KeyFilters.h"

#include "core/UiServices.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QDropEvent>

namespace quindol {

namespace {

// ASCII key codes that the filters compare against typed characters.
constexpr int kBackspace = 8;
constexpr int kEscape = 27;
constexpr int kDoubleQuote = 34;
constexpr int kApostrophe = 39;

// Judges one key at a time, so a sign or a point is accepted at any position in the box. Backspace
// and Escape pass so the editing procedures never swallow them.
bool numericKey(int key, bool decimalPoint) {
    return (key >= '0' && key <= '9') || key == kBackspace || key == kEscape || key == '+' ||
           key == '-' || (decimalPoint && key == '.');
}

// A refused key is cleared to 0 in place, which the caller reads as "swallowed", and beeps once.
void swallowUnless(bool allowed, int& keyAscii) {
    if (allowed) return;
    keyAscii = 0;
    ui().beep();
}

// Parented to the box, so it is deleted together with it; one guard watches only the box it was
// created for.
class KeyFilterGuard final : public QObject {
public:
    KeyFilterGuard(QWidget* box, KeyFilter filter) : QObject(box), box_(box), filter_(filter) {}

protected:
    // Returning true consumes the event so the box never sees it; false lets the box handle it
    // normally.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        switch (event->type()) {
        case QEvent::KeyPress: return onKey(static_cast<QKeyEvent*>(event));
        // Text committed by an input method arrives in one piece and is judged whole; an empty
        // commit passes.
        case QEvent::InputMethod: return refuse(static_cast<QInputMethodEvent*>(event)->commitString());
        case QEvent::MouseButtonRelease:
            // Middle-click pastes the selection on X11.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                return refuse(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        // Drag enter and drag move are refused as well as the drop, so unacceptable text is
        // rejected while it is still being dragged.
        case QEvent::Drop: return onDrop(static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu: return onContextMenu(static_cast<QContextMenuEvent*>(event));
        default: return false;
        }
    }

private:
    // The paste shortcut is checked first: typedKeyCode gives 0 for it, which would otherwise let
    // the paste through unchecked.
    bool onKey(QKeyEvent* key) {
        if (key->matches(QKeySequence::Paste)) return refuse(QGuiApplication::clipboard()->text());
        int code = typedKeyCode(key);
        if (code == 0) return false;
        // With the Integer filter, "." (46) fails numericKey, so code becomes 0, a beep sounds and
        // the press is consumed.
        swallowUnless(keyAllowed(filter_, code), code);
        return code == 0;
    }

    // True (event consumed) with a beep when `text` may not enter the box.
    bool refuse(const QString& text) {
        // Empty text changes nothing and is never refused.
        if (text.isEmpty() || textAllowed(filter_, text)) return false;
        ui().beep();
        return true;
    }

    bool onDrop(QDropEvent* drop) {
        const QMimeData* data = drop->mimeData();
        // Drops without text are left to the box; refused ones are ignored so the drop is not
        // accepted.
        if (!data || !data->hasText() || textAllowed(filter_, data->text())) return false;
        drop->ignore();
        return true;
    }

    // Only a QLineEdit gets a replacement menu, and only when the clipboard text would be refused;
    // empty clipboard text passes textAllowed, so the box shows its own menu.
    bool onContextMenu(QContextMenuEvent* event) {
        auto* line = qobject_cast<QLineEdit*>(box_);
        if (!line || textAllowed(filter_, QGuiApplication::clipboard()->text())) return false;
        QMenu* menu = line->createStandardContextMenu();
        for (QAction* action : menu->actions())
            if (isPasteAction(action)) action->setEnabled(false);
        // The menu is shown without blocking and frees itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    QWidget* box_;
    KeyFilter filter_;
};

}  // namespace

// The label is cut at the tab so "&Paste\tCtrl+V" compares as "&Paste".
bool isPasteAction(const QAction* action) {
    // Newer Qt names the entry; older ones are known by their (translated) label.
    return action->objectName() == u"edit-paste" ||
           action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
}

int typedKeyCode(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty()) return 0;
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Ctrl or Meta without Alt marks a shortcut; combined with Alt the press still counts as
    // typing.
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier)) return 0;
    const int first = text.at(0).unicode();
    // Only the first character of the key text counts; control characters and DEL give 0, so
    // Backspace, Tab, Enter and Escape never reach the filters from a key press.
    return first >= 32 && first != 127 ? first : 0;
}

// Integer, Real and Text apply keyAllowed and swallowUnless to the caller's key code.
void MiscKeyInteger(int& keyAscii) { swallowUnless(keyAllowed(KeyFilter::Integer, keyAscii), keyAscii); }
void MiscKeyReal(int& keyAscii) { swallowUnless(keyAllowed(KeyFilter::Real, keyAscii), keyAscii); }
void MiscKeyText(int& keyAscii) { swallowUnless(keyAllowed(KeyFilter::Text, keyAscii), keyAscii); }

// None, and any value outside the listed cases, lets every code through.
bool keyAllowed(KeyFilter filter, int keyAscii) {
    switch (filter) {
    case KeyFilter::Integer: return numericKey(keyAscii, false);
    case KeyFilter::Real: return numericKey(keyAscii, true);
    case KeyFilter::Text: return keyAscii != kDoubleQuote && keyAscii != kApostrophe;
    case KeyFilter::None: break;
    }
    return true;
}

// Unlike keyAllowed, text rejects every control character, Backspace and Escape included: "12\n"
// under Integer fails on the line feed (10). None accepts everything.
bool textAllowed(KeyFilter filter, const QString& text) {
    if (filter == KeyFilter::None) return true;
    for (const QChar c : text) {
        const int code = c.unicode();
        if (code < 32 || code == 127 || !keyAllowed(filter, code)) return false;
    }
    return true;
}

// KeyFilter::None installs no guard at all; the guard is owned by the box.
void installKeyFilter(QWidget* box, KeyFilter filter) {
    if (!box || filter == KeyFilter::None) return;
    box->installEventFilter(new KeyFilterGuard(box, filter));
}

}  // namespace quindol
