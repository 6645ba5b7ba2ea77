#include "shell/line_control.h"

#include <QPainter>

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
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line_.translated(-pos()));
}

} // namespace tavelin
