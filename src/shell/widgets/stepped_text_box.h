#pragma once

#include <QString>

class QTextEdit;

namespace tavelin {

// A box whose lines stand a fixed step apart (pixels), whatever the font's
// own line spacing, so they stay level with a column of labels beside it.
// The step is kept on the box as this property.
inline constexpr const char *kLineStep = "lineStep";

// Sets the box's text with every line at the box's step.
void setSteppedText(QTextEdit *box, const QString &text);

} // namespace tavelin
