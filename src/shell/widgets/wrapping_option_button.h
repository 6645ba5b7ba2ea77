#pragma once

#include <QRadioButton>
#include <QRect>

namespace tavelin {

// An option button whose caption wraps at word boundaries within its width,
// as the designs' longer captions do ("Feet/Inch's       (#'##)" on two lines).
class WrappingOptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *) override;
};

// Where an option button draws its caption: `area` on the button, the text
// laid out at 1/`squeeze` of that width and squeezed sideways to fit it, so
// that a word too wide for the designed width is still shown whole.
struct OptionCaption {
    QRect area;
    double squeeze = 1;
};
OptionCaption optionCaption(const QRadioButton &button);

} // namespace tavelin
