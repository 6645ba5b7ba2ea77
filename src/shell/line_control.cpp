#include "shell/line_control.h"

#include <QPainter>
#include <algorithm>

namespace tavelin {

LineControl::LineControl(QLine line, QColor colour, int width, QWidget *container)
    : QWidget(container), line_(line), colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const int margin = width;
    const QRect bounds =
        QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(bounds);
}

void LineControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QLine line = line_.translated(-pos());
    // A level or upright line fills the whole pixels a pen fills at 1x, so
    // that at 2x it is the same line twice as thick: a pen of odd width would
    // straddle its middle there and a rule of two lines would come apart.
    if (line.dx() == 0 || line.dy() == 0) {
        const int across = width_ / 2;
        const QRect along = QRect(line.p1(), line.p2()).normalized();
        if (line.dy() == 0)
            painter.fillRect(along.left(), line.y1() - across, along.width() - 1, width_, colour_);
        else
            painter.fillRect(line.x1() - across, along.top(), width_, along.height() - 1, colour_);
        return;
    }
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

std::optional<int> ruleBeneath(const QWidget &widget) {
    if (!widget.parentWidget())
        return std::nullopt;
    const QRect own = widget.geometry();
    std::optional<int> highest;
    for (const auto *rule : widget.parentWidget()->findChildren<LineControl *>(Qt::FindDirectChildrenOnly)) {
        const QLine line = rule->line();
        if (line.dy() != 0 || std::max(line.x1(), line.x2()) < own.left() ||
            std::min(line.x1(), line.x2()) > own.right())
            continue;
        const int top = line.y1() - rule->lineWidth() / 2; // as the fill sets it
        if (top > own.top() && top <= own.bottom() + 1)
            highest = std::min(highest.value_or(top), top);
    }
    if (!highest)
        return std::nullopt;
    return *highest - own.top();
}

} // namespace tavelin
