#include "shell/widgets/wrapping_option_button.h"

#include "shell/text_fitting.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tavelin {

WrappingOptionButton::WrappingOptionButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent) {
    fit();
}

void WrappingOptionButton::setCaption(const QString &text) {
    setText(text);
    fit();
}

void WrappingOptionButton::resizeEvent(QResizeEvent *event) {
    QRadioButton::resizeEvent(event);
    if (size() != fittedSize_) // not the size it was given while hidden, again
        fit();
}

void WrappingOptionButton::changeEvent(QEvent *event) {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

void WrappingOptionButton::fit() {
    caption_ = optionCaption(*this);
    fittedText_ = text();
    fittedSize_ = size();
}

void WrappingOptionButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = std::exchange(option.text, QString());
    painter.drawControl(QStyle::CE_RadioButton, option);
    // A caption written past setCaption is drawn unsqueezed.
    const OptionCaption layout =
        fittedText_ == caption ? caption_ : OptionCaption{.area = caption_.area};
    painter.translate(layout.area.left(), 0);
    painter.scale(layout.squeeze, 1);
    const QRect area(0, layout.area.top(), int(std::ceil(layout.area.width() / layout.squeeze)),
                     layout.area.height());
    painter.drawItemText(area,
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::WindowText);
}

OptionCaption optionCaption(const QRadioButton &button) {
    // The classic buttons set their captions this close to the circle.
    constexpr int kCaptionGap = 4;
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle *style = button.style();
    const QRect indicator =
        style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    QRect area = style->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    area.setLeft(std::min(area.left(), indicator.right() + 1 + kCaptionGap));
    // A word wider than the room left would be cut at the button's edge: the
    // substitute faces run wider than the faces the designs were sized for.
    const double squeeze =
        fitText(button.font(), button.text(), area.size(), Fitting::EachWord).condensing;
    return {.area = area, .squeeze = squeeze};
}

} // namespace tavelin
