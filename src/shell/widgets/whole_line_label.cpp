#include "shell/widgets/whole_line_label.h"

#include "shell/line_control.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tavelin {

ShownCaption WholeLineLabel::shown() {
    const QRect area = textArea();
    const TextFit &fit = laidOut(area);
    return {.fit = fit, .area = area.translated(0, keepInkClear(fit, area))};
}

void WholeLineLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    fit();
}

void WholeLineLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        if (!squeezing_)
            unsqueezed_.reset(); // a font of the window's own choosing
        fit();
    }
}

void WholeLineLabel::showEvent(QShowEvent *event) {
    QLabel::showEvent(event);
    if (std::exchange(squeezeWaiting_, false))
        fit();
}

void WholeLineLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    const TextFit &shown = laidOut(area);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    drawCaption(painter, shown, area.topLeft() + QPoint(0, keepInkClear(shown, area)), area.width(),
                alignment());
}

// A label may be designed to start above its window's client area; its
// first line comes down as far as its letters need to show whole there, a
// pixel clear of the edge. Elsewhere the last line's letters keep a pixel
// clear of a rule beneath the label: the caption rises as far as they need
// and the room above its first line allows. (The ink measured here is that
// of the 1x glyphs.)
int WholeLineLabel::keepInkClear(const TextFit &fit, const QRect &area) const {
    if (fit.shownLines == 0 || !fit.layout)
        return 0;
    const auto inkOf = [&](const QTextLine &line) {
        const QString shown = text().mid(line.textStart(), line.textLength());
        return QFontMetricsF(font()).tightBoundingRect(shown);
    };
    const QTextLine first = fit.layout->lineAt(0);
    const qreal inkTop = area.top() + first.y() + first.ascent() + inkOf(first).top();
    if (y() < 0) {
        const qreal shownTop = y() + inkTop;
        return shownTop < 1 ? int(std::ceil(1 - shownTop)) : 0;
    }
    const auto rule = ruleBeneath(*this);
    if (!rule)
        return 0;
    const QTextLine last = fit.layout->lineAt(fit.shownLines - 1);
    const qreal inkBottom = area.top() + last.y() + last.ascent() + inkOf(last).bottom();
    return -riseToClear(inkTop, inkBottom, *rule - 1);
}

// Where the text goes: the contents, less the indent a framed label
// keeps at its side (at both sides, centred); the first line stands at the
// top of the contents.
QRect WholeLineLabel::textArea() const {
    QRect area = contentsRect();
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent > 0) {
        if (alignment() & (Qt::AlignLeft | Qt::AlignHCenter))
            area.setLeft(area.left() + indent);
        if (alignment() & (Qt::AlignRight | Qt::AlignHCenter))
            area.setRight(area.right() - indent);
    }
    if (const int pictureLeft = pictureAtRight(); pictureLeft < area.right() + 1)
        area.setRight(pictureLeft - 1); // the fitting keeps its words clear of the picture
    return area;
}

// Where a picture set into the label's right side starts, in the label's
// own coordinates; past the label's right edge if none is.
int WholeLineLabel::pictureAtRight() const {
    int left = width();
    if (!parentWidget())
        return left;
    for (const auto *picture : parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (picture == this || picture->pixmap().isNull() || !picture->isVisibleTo(parentWidget()))
            continue;
        const QRect place = picture->geometry().translated(-pos());
        if (place.left() > 0 && place.intersects(rect()))
            left = std::min(left, place.left());
    }
    return left;
}

// The caption as the label's font sets it in `area`, decided once for
// this text, font and size.
const TextFit &WholeLineLabel::laidOut(const QRect &area) {
    // A text written after the window was built (a result) fits by the
    // same rule as the one it was built with.
    // So does one whose room changed after it was fitted (a picture placed beside it).
    if ((text() != fitText_ || area.size() != fitSize_) && isVisible())
        squeezeToFit();
    const Fitting fitting = wordWrap() ? rowFitting() : Fitting::EachLine;
    if (!fit_.layout || fitText_ != text() || fitFont_ != font() || fitSize_ != area.size() ||
        fitFitting_ != fitting) {
        fit_ = fitText(font(), text(), area.size(), fitting, 1);
        fitFitting_ = fitting;
        fitText_ = text();
        fitFont_ = font();
        fitSize_ = area.size();
    }
    return fit_;
}

// A window settles its labels' sizes and fonts before it shows them: the
// squeeze waits for the label to be shown, and is judged once then.
void WholeLineLabel::fit() {
    if (isVisible())
        squeezeToFit();
    else
        squeezeWaiting_ = true;
}

// Captions were set for a narrower face than the one standing in for it: one
// that would lose its last words is squeezed sideways a little instead. It
// is judged afresh from the unsqueezed font at every size.
void WholeLineLabel::squeezeToFit() {
    const QRect area = textArea();
    if (!wordWrap() || text().isEmpty() || area.width() <= 0)
        return;
    const QFont unsqueezed = unsqueezed_.value_or(font());
    const Fitting fitting = rowFitting();
    const TextFit fit = fitText(unsqueezed, text(), area.size(), fitting);
    QFont chosen = unsqueezed;
    if (fit.stretch() != (unsqueezed.stretch() == QFont::AnyStretch ? 100 : unsqueezed.stretch()))
        chosen.setStretch(fit.stretch());
    if (chosen != font()) {
        unsqueezed_ = unsqueezed;
        squeezing_ = true;
        setFont(chosen);
        squeezing_ = false;
    }
    // What was decided is what shows: the paint lays nothing out again.
    fit_ = fit;
    fitFitting_ = fitting;
    fitText_ = text();
    fitFont_ = font();
    fitSize_ = area.size();
}

// Labels side by side at one top are the cells of a table row: where one
// closes its lines up to fit, the others close theirs up too, so that the
// lines of the row stand level.
Fitting WholeLineLabel::rowFitting() const {
    if (!parentWidget())
        return Fitting::WrappedLines;
    for (const auto *cell :
         parentWidget()->findChildren<WholeLineLabel *>(Qt::FindDirectChildrenOnly)) {
        if (cell == this || cell->y() != y() || !cell->wordWrap() || cell->text().isEmpty())
            continue;
        if (fitText(cell->font(), cell->text(), cell->textArea().size(), Fitting::WrappedLines, 1)
                .closedUp)
            return Fitting::WrappedLinesClosedUp;
    }
    return Fitting::WrappedLines;
}

std::optional<ShownCaption> shownCaption(QLabel &label) {
    if (auto *whole = dynamic_cast<WholeLineLabel *>(&label))
        return whole->shown();
    return std::nullopt;
}

} // namespace tavelin
