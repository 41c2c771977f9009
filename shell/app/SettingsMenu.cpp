/*
 * Builds the Settings menu. The colour and font-size submenus act directly on the main window's
 * text editor through captured pointers, and the factor submenu sets the shared factor and saves
 * the set-up at once. Entries of one list share an object name and are told apart by an index
 * property.
 */
#include "app/SettingsMenu.h"

#include "app/FormQUINDOL.h"
#include "core/ShellState.h"
#include "core/setup/Setup.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace quindol {

namespace {

struct NamedColor {
    const char* caption;
    QColor color;
};

// A colour's position here is the index property its action gets; both colour submenus use the
// same list.
const NamedColor kColors[] = {
    {"&Red", QColor(255, 0, 0)},   {"&Green", QColor(0, 255, 0)},       {"&Blue", QColor(0, 0, 255)},
    {"Blac&k", QColor(0, 0, 0)},   {"&White", QColor(255, 255, 255)},
};

struct FontSize {
    const char* caption;
    int points;
};
constexpr FontSize kFontSizes[] = {{"10", 10}, {"12", 12}, {"16", 16}, {"24", 24}};

struct FactorChoice {
    const char* caption;
    float factor;
};
constexpr FactorChoice kFactors[] = {{"10x", 10.0f}, {"100x (default)", 100.0f}, {"1000x", 1000.0f}};

// Entries of one control array share their control name and differ by "index".
QAction* addIndexed(QMenu& menu, const char* control, int index, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(control));
    action->setProperty("index", index);
    return action;
}

QMenu* addSubmenu(QMenu& parent, const char* control, const char* caption) {
    QMenu* submenu = parent.addMenu(QString::fromLatin1(caption));
    submenu->setObjectName(QLatin1String(control));
    return submenu;
}

// Edits a copy of the editor's palette and sets it back, which changes only the one role on that
// editor.
void setEditorColor(QPlainTextEdit& editor, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = editor.palette();
    palette.setColor(role, color);
    editor.setPalette(palette);
}

// Each action sets role to its colour, with the editor as the connection context, so the handler
// goes with the editor.
void addColorMenu(QMenu& colors, const char* control, const char* caption, const char* itemControl,
                  QPlainTextEdit* editor, QPalette::ColorRole role) {
    QMenu* menu = addSubmenu(colors, control, caption);
    for (int index = 0; index < int(std::size(kColors)); ++index) {
        const QColor color = kColors[index].color;
        QAction* action = addIndexed(*menu, itemControl, index, QString::fromLatin1(kColors[index].caption));
        QObject::connect(action, &QAction::triggered, editor,
                         [editor, role, color] { setEditorColor(*editor, role, color); });
    }
}

void addFontSizeMenu(QMenu& settings, QPlainTextEdit* editor) {
    QMenu* menu = addSubmenu(settings, "MenuFontSizes", "&Font Sizes");
    // The mark starts on the size the editor has, to the whole point the entries name.
    const int startPoints = qRound(editor->font().pointSizeF());
    for (int index = 0; index < int(std::size(kFontSizes)); ++index) {
        QAction* action = addIndexed(*menu, "MenuFontSizesItem", index,
                                     QString::fromLatin1(kFontSizes[index].caption));
        action->setCheckable(true);
        // Example: an editor at 12.4 points rounds to 12 and marks the 12 entry; at 11 points, no
        // entry is marked.
        action->setChecked(kFontSizes[index].points == startPoints);
        const int points = kFontSizes[index].points;
        QObject::connect(action, &QAction::triggered, editor, [menu, action, editor, points] {
            // Clears every mark and then checks this entry again at the end, which also undoes the
            // toggle when the checked entry is clicked a second time.
            for (QAction* entry : menu->actions()) entry->setChecked(false);
            QFont font = editor->font();
            // setPointSize takes whole points, so a fractional starting size is replaced by the
            // listed one.
            font.setPointSize(points);
            editor->setFont(font);
            action->setChecked(true);
        });
    }
}

void addFactorMenu(QMenu& settings) {
    QMenu* menu = addSubmenu(settings, "MenuFactor", "&Factor ");
    for (int index = 0; index < int(std::size(kFactors)); ++index) {
        QAction* action = addIndexed(*menu, "MenuFactorIndex", index,
                                     QString::fromLatin1(kFactors[index].caption));
        const float factor = kFactors[index].factor;
        // Needs no editor: it sets the shared factor, then writes the set-up file right away.
        QObject::connect(action, &QAction::triggered, menu, [factor] {
            shell().Factor = factor;
            MiscWriteSetup();
        });
    }
}

}  // namespace

void buildSettingsMenu(FormQUINDOL& window, QMenu& menu) {
    // The editor pointer is taken from the window once; every colour and font handler uses it.
    QPlainTextEdit* editor = window.txtEdit();
    QMenu* colors = addSubmenu(menu, "MenuColors", "&Colors");
    addColorMenu(*colors, "MenuBackColor", "&BackColor", "MenuBackColorItem", editor, QPalette::Base);
    addColorMenu(*colors, "MenuForeColor", "&ForeColor", "MenuForeColorItem", editor, QPalette::Text);
    addFontSizeMenu(menu, editor);
    menu.addSeparator();
    addFactorMenu(menu);
}

}  // namespace quindol
