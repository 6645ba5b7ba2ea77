#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QTextLayout;

namespace tavelin {

// Captions were set for narrower faces than the free ones standing in for
// them. Where a text would not fit, it is condensed sideways, but no further
// than this (per cent of its font's width): narrower, it no longer reads easily.
inline constexpr int kNarrowestStretch = 80;

// How a label shows a text in its room: the text wrapped at word boundaries
// within the room's width (or broken only at its line breaks), condensed as
// far as it needs to be to show whole, and the lines that fit the room's
// height whole, descenders included.
struct LabelFit {
    int stretch = 100;  // per cent of the font's width
    int shownLines = 0; // from the top
    int lineCount = 0;
    bool fitsWidth = true; // no word runs over the room's side
    // The lines, laid out in the condensed font and set one below the other:
    // a line's position is its top, measured from the top of the room. Where
    // the usual spacing would cut the last line that fits, the lines close up
    // by the pixel that rounding adds between them; a lone line taller than
    // the room rises within it, as far as its letters leave room above.
    std::shared_ptr<const QTextLayout> layout;
    bool showsWhole() const { return shownLines == lineCount && fitsWidth; }
};

// Condenses `font` no further than `narrowest` per cent (its own width where
// that is 100); where no width shows the text whole, the font is kept.
LabelFit fitLabel(const QFont &font, const QString &text, QSizeF room, bool wrap,
                  int narrowest = kNarrowestStretch);

// Draws the shown lines of `fit` with the room's top-left at `origin`, each
// aligned within `width` as `alignment` says.
void drawLabelText(QPainter &painter, const LabelFit &fit, QPointF origin, qreal width,
                   Qt::Alignment alignment);

} // namespace tavelin
