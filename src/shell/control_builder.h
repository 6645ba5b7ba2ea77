#pragma once

#include "shell/window_design.h"

#include <QString>
#include <vector>

class QWidget;

namespace tavelin {

// Creates every control of `design` inside `client`, each named after its
// design name, and chains the tab order. Returns the controls in tab order.
std::vector<QWidget *> buildControls(const WindowDesign &design, QWidget *client);

// The text of a content resource, as stored.
QString contentText(std::string_view resource);

// Text of a text box (single- or multi-line) or caption of a label/button.
QString controlText(const QWidget *control);
void setControlText(QWidget *control, const QString &text);

} // namespace tavelin
