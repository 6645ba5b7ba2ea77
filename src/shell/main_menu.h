#pragma once

#include "shell/menu_design.h"

namespace tavelin {

// The main window's menu tree, in menu order.
const std::vector<MenuItemDesign> &mainMenu();

} // namespace tavelin
