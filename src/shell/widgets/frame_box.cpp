#include "shell/widgets/frame_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace tavelin {
namespace {

// The classic frame sets its caption this far in from its left edge, with a
// little bare background either side of the text.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPad = 2;
constexpr int kCaptionFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

FrameBox::FrameBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

int FrameBox::topEdgeY() const {
    // The grey row and the white row below it straddle the middle of the line.
    return (fontMetrics().height() - 1) / 2;
}

QRect FrameBox::captionRect() const {
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.size(kCaptionFlags, title()).width();
    return {kCaptionLeft - kCaptionPad, 0, textWidth + 2 * kCaptionPad, metrics.height()};
}

void FrameBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Whole-pixel rectangles filled, not stroked: each line covers whole device
    // pixels at any integer scale, so it stays sharp.
    const int top = topEdgeY();
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QRect caption = captionRect();
    const int gapLeft = caption.isEmpty() ? right + 1 : caption.left();
    const int gapRight = caption.isEmpty() ? right + 1 : caption.right() + 1;
    const auto fill = [&](QPoint from, QPoint to, const QColor &colour) {
        if (from.x() <= to.x() && from.y() <= to.y())
            painter.fillRect(QRect(from, to), colour);
    };
    // One etched line: `offset` 0 is the grey line, 1 the white one beside it.
    const auto etch = [&](int offset, const QColor &colour) {
        const int x0 = offset;
        const int y0 = top + offset;
        const int x1 = right - 1 + offset;
        const int y1 = bottom - 1 + offset;
        fill(QPoint(x0, y0), QPoint(gapLeft - 1, y0), colour);
        fill(QPoint(gapRight, y0), QPoint(x1, y0), colour);
        fill(QPoint(x0, y0), QPoint(x0, y1), colour);
        fill(QPoint(x1, y0), QPoint(x1, y1), colour);
        fill(QPoint(x0, y1), QPoint(x1, y1), colour);
    };
    etch(1, palette().color(QPalette::Light));
    etch(0, palette().color(QPalette::Dark));
    if (!caption.isEmpty())
        style()->drawItemText(&painter, caption.adjusted(kCaptionPad, 0, -kCaptionPad, 0),
                              kCaptionFlags, palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace tavelin
