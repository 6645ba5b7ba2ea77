#pragma once

#include "shell/text_fitting.h"
#include "shell/window_design.h"

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QRadioButton;
class QWidget;

namespace tavelin {

// Creates every control of `design` inside `client`, each named after its
// design name, and chains the tab order. Returns the controls in tab order.
std::vector<QWidget *> buildControls(const WindowDesign &design, QWidget *client);

// Where an option button draws its caption: `area` on the button, the text
// laid out at 1/`squeeze` of that width and squeezed sideways to fit it, so
// that a word too wide for the designed width is still shown whole.
struct OptionCaption {
    QRect area;
    double squeeze = 1;
};
OptionCaption optionCaption(const QRadioButton &button);

// How a label built here shows its caption at its present size and font,
// and the area of the label its lines are set in; nothing for other labels.
struct ShownCaption {
    TextFit fit;
    QRect area;
};
std::optional<ShownCaption> shownCaption(QLabel &label);

// The text of a content resource, as stored.
QString contentText(std::string_view resource);

// Text of a text box (single- or multi-line) or caption of a label/button.
QString controlText(const QWidget *control);
void setControlText(QWidget *control, const QString &text);

} // namespace tavelin
