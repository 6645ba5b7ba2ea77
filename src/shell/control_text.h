#pragma once

#include <QString>

class QWidget;

namespace tavelin {

// Text of a text box (single- or multi-line) or caption of a label/button.
QString controlText(const QWidget *control);
// Giving a text to a control of any other kind stops the program, naming
// the window and the control.
void setControlText(QWidget *control, const QString &text);

} // namespace tavelin
