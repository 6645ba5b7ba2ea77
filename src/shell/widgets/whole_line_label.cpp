#include "shell/widgets/whole_line_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tavelin {

std::vector<WholeLineLabel *> TableRow::cells() const {
    std::vector<WholeLineLabel *> cells;
    for (const auto &cell : cells_)
        if (cell)
            cells.push_back(cell);
    return cells;
}

// A cell closes its lines up where another cell of the row needs to; its own
// need it meets by itself. The cells are judged at their designed fonts, so
// the outcome does not hang on which was fitted first.
void TableRow::refit() {
    const std::vector<WholeLineLabel *> all = cells();
    std::vector<bool> needs;
    int needing = 0;
    for (const WholeLineLabel *cell : all) {
        needs.push_back(cell->needsClosingUp());
        needing += needs.back() ? 1 : 0;
    }
    int rise = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool othersNeed = needing - (needs[i] ? 1 : 0) > 0;
        all[i]->fitCaption(othersNeed ? Fitting::WrappedLinesClosedUp : Fitting::WrappedLines);
        rise = std::max(rise, all[i]->riseOverRule().needed);
    }
    for (WholeLineLabel *cell : all) {
        cell->shift_ = cell->shiftFor(rise);
        cell->update();
    }
}

ShownCaption WholeLineLabel::shown() const {
    return {.fit = fit_, .area = area_.translated(0, shift_)};
}

void WholeLineLabel::setCaption(const QString &text) {
    setText(text);
    refit();
}

void WholeLineLabel::joinRow(const std::shared_ptr<TableRow> &row) {
    row_ = row;
    row->add(this);
}

std::optional<int> WholeLineLabel::ruleBeneath() const {
    if (!ruleTop_)
        return std::nullopt;
    return *ruleTop_ - y();
}

void WholeLineLabel::startFitting() {
    fitting_ = true;
    if (!row_)
        refit();
}

void WholeLineLabel::refit() {
    if (!fitting_)
        return;
    if (row_) {
        row_->refit();
        return;
    }
    fitCaption(Fitting::WrappedLines);
    shift_ = shiftFor(riseOverRule().needed);
    update();
}

// A widget first shown (or drawn) gets the size and place it was given while
// hidden over again; only a real change refits.
void WholeLineLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    if (geometry() != fittedGeometry_)
        refit();
}

void WholeLineLabel::moveEvent(QMoveEvent *event) {
    QLabel::moveEvent(event);
    if (geometry() != fittedGeometry_)
        refit(); // its place beside the window's edge or above its rule changed
}

void WholeLineLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !applyingFont_) {
        designed_ = font(); // a font of the window's own choosing
        refit();
    }
}

void WholeLineLabel::paintEvent(QPaintEvent *event) {
    if (!fitting_ || fittedText_ != text()) {
        // Written past setCaption: drawn as Qt draws it, unfitted.
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    drawCaption(painter, fit_, area_.topLeft() + QPoint(0, shift_), area_.width(), alignment());
}

// The caption as it is laid out: a key's marked units each on a line.
QString WholeLineLabel::laidText() const {
    return markedUnitsStartLines_ ? withMarkedUnitsOnOwnLines(text()) : text();
}

// Where the text goes: the contents, less the indent a framed label keeps at
// its side (at both sides, centred) and the part a picture set into it
// takes; the first line stands at the top of the contents.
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
    if (picture_) {
        // The words keep clear of the picture.
        const int pictureLeft = picture_->x() - x();
        if (pictureLeft < area.right() + 1)
            area.setRight(pictureLeft - 1);
    }
    return area;
}

// Whether the caption, in the designed font, closes its lines up to show
// them all.
bool WholeLineLabel::needsClosingUp() const {
    if (!wordWrap() || text().isEmpty())
        return false;
    return fitText(designed_.value_or(font()), laidText(), textArea().size(), Fitting::WrappedLines,
                   1)
        .closedUp;
}

// Captions were set for a narrower face than the one standing in for it: one
// that would lose its last words is condensed a little instead, judged from
// the designed font. A table column (no wrapping) is set as it stands.
void WholeLineLabel::fitCaption(Fitting fitting) {
    fittedGeometry_ = geometry();
    area_ = textArea();
    fittedText_ = text();
    const QString laid = laidText();
    const QFont designed = designed_.value_or(font());
    if (!wordWrap()) {
        applyFont(designed);
        fit_ = fitText(designed, laid, area_.size(), Fitting::EachLine, 1);
        return;
    }
    if (laid.isEmpty() || area_.width() <= 0) {
        applyFont(designed);
        fit_ = fitText(designed, laid, area_.size(), fitting, 1);
        return;
    }
    fit_ = fitText(designed, laid, area_.size(), fitting);
    QFont chosen = designed;
    if (fit_.stretch() != stretchOf(designed))
        chosen.setStretch(fit_.stretch());
    applyFont(chosen);
}

void WholeLineLabel::applyFont(const QFont &font) {
    if (font == this->font())
        return;
    applyingFont_ = true;
    setFont(font);
    applyingFont_ = false;
}

// The lines' letters keep a pixel clear of the rule the label stands on: how
// far the caption must rise for that, and may. (The ink measured is that of
// the 1x glyphs.)
InkRise WholeLineLabel::riseOverRule() const {
    const std::optional<int> rule = ruleBeneath();
    if (!rule || fit_.shownLines == 0 || !fit_.layout || y() < 0)
        return {};
    const auto inkOf = [&](const QTextLine &line) {
        const QString shown = text().mid(line.textStart(), line.textLength());
        return QFontMetricsF(font()).tightBoundingRect(shown);
    };
    const QTextLine first = fit_.layout->lineAt(0);
    const QTextLine last = fit_.layout->lineAt(fit_.shownLines - 1);
    return inkRise(area_.top() + first.y() + first.ascent() + inkOf(first).top(),
                   area_.top() + last.y() + last.ascent() + inkOf(last).bottom(), *rule - 1);
}

// A label may be designed to start above its window's client area; its first
// line comes down as far as its letters need to show whole there, a pixel
// clear of the edge. Elsewhere a label on a rule rises with its row.
int WholeLineLabel::shiftFor(int rowRise) const {
    if (y() < 0 && fit_.shownLines > 0 && fit_.layout) {
        const QTextLine first = fit_.layout->lineAt(0);
        const QString shown = text().mid(first.textStart(), first.textLength());
        const qreal shownTop = y() + area_.top() + first.y() + first.ascent() +
                               QFontMetricsF(font()).tightBoundingRect(shown).top();
        return shownTop < 1 ? int(std::ceil(1 - shownTop)) : 0;
    }
    return -riseOverRule().with(rowRise);
}

std::optional<ShownCaption> shownCaption(QLabel &label) {
    if (auto *whole = dynamic_cast<WholeLineLabel *>(&label))
        return whole->shown();
    return std::nullopt;
}

} // namespace tavelin
