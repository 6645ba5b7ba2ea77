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
// than this share of its font's width: narrower, it no longer reads easily.
inline constexpr double kNarrowestCondensing = 0.8;

// How a text is to fit its room.
enum class Fitting {
    // A label's caption: wrapped at word boundaries within the room's width,
    // every line whole within its height, words clear of its sides.
    WrappedLines,
    // The same, its lines closed up as they are where the usual spacing
    // would cut the last: a caption sharing its rows with one that needs it.
    WrappedLinesClosedUp,
    // An option button's caption: every word within the room's width.
    EachWord,
    // A table column: one entry a line, every line within the room's width.
    EachLine,
};

// The decision: how far the text is condensed and, for a caption, how its
// lines show.
struct TextFit {
    // The share of the font's width the text is set in; the font's stretch
    // in whole per cents for captions and columns.
    double condensing = 1;
    int stretch() const { return int(std::lround(condensing * 100)); }
    int shownLines = 0; // from the top
    int lineCount = 0;
    bool fitsWidth = true; // no word runs over the room's sides
    // The lines of a caption, laid out in the condensed font and set one
    // below the other: a line's position is its top, measured from the top
    // of the room. Where the usual spacing would cut the last line that
    // fits, the lines close up by the pixel that rounding adds between
    // them; a lone line taller than the room rises within it, as far as its
    // letters leave room above.
    std::shared_ptr<const QTextLayout> layout;
    bool closedUp = false;
    bool showsWhole() const { return shownLines == lineCount && fitsWidth; }
};

// Condenses `font` (from its own stretch) no further than `narrowest`; where
// no width lets the text fit, the font is kept. The same question is answered
// once: the decision is kept for later askers.
TextFit fitText(const QFont &font, const QString &text, QSizeF room, Fitting fitting,
                double narrowest = kNarrowestCondensing);

// How many whole pixels a line of `line`, set at the top of a room `height`
// high, rises so that its letters end within the room: no further than its
// letters leave room above them.
int riseIntoRoom(const QFont &font, const QString &line, qreal ascent, qreal height);

// How many whole pixels ink from `inkTop` to `inkBottom` rises to end within
// `limit`: no further than the room above its top (at 0) allows.
int riseToClear(qreal inkTop, qreal inkBottom, qreal limit);

// Draws the shown lines of a caption with the room's top-left at `origin`,
// each aligned within `width` as `alignment` says.
void drawCaption(QPainter &painter, const TextFit &fit, QPointF origin, qreal width,
                 Qt::Alignment alignment);

} // namespace tavelin
