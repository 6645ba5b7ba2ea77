#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>

class QPainter;
class QTextLayout;

// The fitting of texts to their controls. What it keeps, wherever it is used:
// - What is condensed: only a text that would otherwise not show whole (a
//   caption losing its last words or lines, a column entry or an option's
//   word running over its side). It is condensed sideways, in whole per
//   cents of its designed font's width, never in height or point size, and
//   only as far as it must.
// - How far: never below kNarrowestCondensing of the designed width. A text
//   that does not fit even then keeps its designed font.
// - Which lines show: a caption wraps at word boundaries within its label,
//   less the side indent of a framed label and the part a picture set into
//   it takes; only the lines that stand whole within its height show, at the
//   spacing drawText gives them, closed up by the rounding pixel where that
//   shows one line more. A lone line taller than the label rises into the
//   room its letters leave. A table column shows one entry a line, at the
//   design's line pitch.
// - Ink clear of edges: a label's letters keep a pixel clear of the rule it
//   stands on (the cells of a table row rise together, so their lines stay
//   level) and show whole below the top of the window.
// - When a label refits: when its caption is written (setControlText), its
//   font is set by the window, or its size or place changes; a cell of a
//   table row refits its whole row. The relations it refits by (its row, the
//   picture set into it, the rule beneath it) are worked out once when the
//   window is built. Nothing is fitted, and no font changes, while a label
//   paints: the paint draws what was decided.
// - The same question always gets the same answer (decisions are kept).

namespace tavelin {

// Captions were set for narrower faces than the free ones standing in for
// them. Where a text would not fit, it is condensed sideways, but no further
// than this share of its font's width: narrower, it no longer reads easily.
inline constexpr double kNarrowestCondensing = 0.8;

// A font's width in per cents of its face's own.
int stretchOf(const QFont &font);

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

// A key's text, each marked unit after the first (a unit followed by a
// degree sign and a superscript or prime: "mg °²") starting a line of its
// own, whatever the face's width leaves room for. One character stands for
// one, so positions in the layout are positions in the text. Only a control
// whose design asks for it is laid out so.
QString withMarkedUnitsOnOwnLines(QString text);

// How many times the fitting has been asked, answered afresh or from the
// kept decisions: a paint asks nothing.
std::uint64_t fittingQuestionsAsked();

// How far ink must rise, in whole pixels, to end within a limit, and how far
// it may: no further than the room above its top.
struct InkRise {
    int needed = 0;
    int room = 0;
    // Rising alone, or with the cells of a row that must rise `rowRise`.
    int alone() const { return std::min(needed, room); }
    int with(int rowRise) const { return std::min(rowRise, room); }
};

// Ink from `inkTop` to `inkBottom`, below a top at 0, ending within `limit`.
InkRise inkRise(qreal inkTop, qreal inkBottom, qreal limit);

// A line of text `line`, set at the top of a room `height` high, ending
// within the room.
InkRise lineRise(const QFont &font, const QString &line, qreal ascent, qreal height);

// Draws the shown lines of a caption with the room's top-left at `origin`,
// each aligned within `width` as `alignment` says.
void drawCaption(QPainter &painter, const TextFit &fit, QPointF origin, qreal width,
                 Qt::Alignment alignment);

} // namespace tavelin
