/*
 * Turns a MenuItemDesign tree into a Qt menu bar. Drop-downs on the bar become menus that fillMenu
 * fills recursively; the other bar items, and any item that is neither separator nor drop-down,
 * become actions through makeCommand. Each command calls the one handler, passing the item it was
 * made from.
 */
#include "shell/menu_design.h"

#include "shell/qt_text.h"

#include <QMenu>
#include <QMenuBar>

namespace tavelin {
namespace {

using Handler = std::function<void(const MenuItemDesign &)>;

// The action belongs to `owner`, the menu or bar it sits in.
QAction *makeCommand(const MenuItemDesign &item, QObject *owner, const Handler &onCommand) {
    auto *action = new QAction(toQString(item.caption), owner);
    action->setObjectName(toQString(item.name));
    if (!item.shortcut.empty())
        action->setShortcut(QKeySequence(toQString(item.shortcut), QKeySequence::PortableText));
    // With this context the shortcut fires only while the window holding the action is active.
    action->setShortcutContext(Qt::WindowShortcut);
    // The item is captured by value, so the handler gets a copy that lasts as long as the action
    // does.
    QObject::connect(action, &QAction::triggered, owner, [item, onCommand] { onCommand(item); });
    return action;
}

void fillMenu(QMenu *menu, const std::vector<MenuItemDesign> &items, const Handler &onCommand) {
    for (const MenuItemDesign &item : items) {
        if (item.isSeparator()) {
            menu->addSeparator()->setObjectName(toQString(item.name));
        } else if (item.isDropDown()) {
            QMenu *sub = menu->addMenu(toQString(item.caption));
            sub->setObjectName(toQString(item.name));
            // Both the menu and its action carry the name, so a lookup by objectName finds either.
            sub->menuAction()->setObjectName(toQString(item.name));
            fillMenu(sub, item.items, onCommand);
        } else {
            menu->addAction(makeCommand(item, menu, onCommand));
        }
    }
}

} // namespace

void buildMenuBar(QMenuBar *bar, const std::vector<MenuItemDesign> &items,
                  const Handler &onCommand) {
    for (const MenuItemDesign &item : items) {
        if (item.isDropDown()) {
            QMenu *menu = bar->addMenu(toQString(item.caption));
            menu->setObjectName(toQString(item.name));
            menu->menuAction()->setObjectName(toQString(item.name));
            fillMenu(menu, item.items, onCommand);
        } else {
            // A command on the bar itself: its access key runs it at once.
            bar->addAction(makeCommand(item, bar, onCommand));
        }
    }
}

} // namespace tavelin
