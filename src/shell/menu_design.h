#pragma once

#include "shell/window_ids.h"

#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QMenuBar;
class QWidget;

namespace tavelin {

// One item of a menu: a separator (caption "-"), a drop-down menu (items),
// or a command (with the window it opens, where it opens one).
struct MenuItemDesign {
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut = {}; // portable key text, e.g. "Ctrl+F5"
    std::optional<WindowId> opens = {};
    std::vector<MenuItemDesign> items = {};

    bool isSeparator() const { return caption == "-"; }
    bool isDropDown() const { return !items.empty(); }
};

// Fills `bar` with the tree; every action and drop-down carries its item's
// name as objectName, and choosing a command calls `onCommand` with it.
void buildMenuBar(QMenuBar *bar, const std::vector<MenuItemDesign> &items,
                  const std::function<void(const MenuItemDesign &)> &onCommand);

} // namespace tavelin
