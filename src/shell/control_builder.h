#pragma once

#include "shell/window_design.h"

#include <vector>

class QWidget;

namespace tavelin {

// Creates every control of `design` inside `client`, each named after its
// design name, and chains the tab order. Returns the controls in tab order.
std::vector<QWidget *> buildControls(const WindowDesign &design, QWidget *client);

} // namespace tavelin
