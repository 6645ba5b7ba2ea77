#include "shell/menu_design.h"

#include <QMenu>
#include <QMenuBar>

namespace tavelin {
namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

using Handler = std::function<void(const MenuItemDesign &)>;

QAction *makeCommand(const MenuItemDesign &item, QObject *owner, const Handler &onCommand) {
    auto *action = new QAction(qs(item.caption), owner);
    action->setObjectName(qs(item.name));
    if (!item.shortcut.empty())
        action->setShortcut(QKeySequence(qs(item.shortcut), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, owner, [item, onCommand] { onCommand(item); });
    return action;
}

void fillMenu(QMenu *menu, const std::vector<MenuItemDesign> &items, const Handler &onCommand) {
    for (const MenuItemDesign &item : items) {
        if (item.isSeparator()) {
            menu->addSeparator()->setObjectName(qs(item.name));
        } else if (item.isDropDown()) {
            QMenu *sub = menu->addMenu(qs(item.caption));
            sub->setObjectName(qs(item.name));
            sub->menuAction()->setObjectName(qs(item.name));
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
            QMenu *menu = bar->addMenu(qs(item.caption));
            menu->setObjectName(qs(item.name));
            menu->menuAction()->setObjectName(qs(item.name));
            fillMenu(menu, item.items, onCommand);
        } else {
            // A command on the bar itself: its access key runs it at once.
            bar->addAction(makeCommand(item, bar, onCommand));
        }
    }
}

} // namespace tavelin
