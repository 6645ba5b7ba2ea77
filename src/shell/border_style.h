#pragma once

#include <QProxyStyle>

namespace tavelin {

// The program's style: Fusion, with the one-pixel borders of bordered boxes,
// labels and pictures drawn as whole-pixel fills, so that at any integer scale
// a border is the 1x border, as many times as thick. The menu bar's bottom
// line is drawn the same way.
class BorderStyle : public QProxyStyle {
public:
    BorderStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    QColor menuBarLine(const QStyleOption &option) const;
};

} // namespace tavelin
