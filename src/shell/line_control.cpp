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

} // namespace tavelin
