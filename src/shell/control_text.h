#pragma once

#include <QString>

class QWidget;

namespace tavelin {

// Text of a text box (single- or multi-line) or caption of a label/button.
QString controlText(const QWidget *control);
void setControlText(QWidget *control, const QString &text);

} // namespace tavelin
