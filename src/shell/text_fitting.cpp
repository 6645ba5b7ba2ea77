#include "shell/text_fitting.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tavelin {
namespace {

// Words set right up to a label's edge touch the line of a table drawn along
// it: text that fits keeps this far from the edge. A lone character is a
// picture (a numeral in a circle, a skull) and may fill its label.
constexpr qreal kEdgeClearance = 2;

// Decisions kept; beyond this many the oldest go (all at once: texts typed
// into a window and the results they bring come and go).
constexpr qsizetype kKeptDecisions = 2048;

// What is asked of the fitting: the same question gets the same answer.
struct Question {
    QFont font; // its spacing included
    QString text;
    QSizeF room;
    Fitting fitting;
    double narrowest;
    bool operator==(const Question &) const = default;
};

size_t qHash(const Question &q, size_t seed = 0) noexcept {
    return qHashMulti(seed, q.font, q.text, q.room.width(), q.room.height(), int(q.fitting),
                      q.narrowest);
}

qreal clearance(const QString &text) {
    return text.trimmed().size() > 1 ? kEdgeClearance : 0;
}

// Measurements in fractions of a pixel may fall a hair either way.
constexpr qreal kSlack = 0.01;

// The text as QPainter::drawText prepares it: line breaks become line
// separators, carriage returns blanks.
QString layoutText(const QString &text) {
    QString prepared = text;
    for (QChar &c : prepared) {
        if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return prepared;
}

struct Laid {
    std::shared_ptr<QTextLayout> layout;
    qreal widest = 0;
};

Laid layOut(const QFont &font, const QString &text, qreal width, bool wrap) {
    auto layout = std::make_shared<QTextLayout>(layoutText(text), font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTabStopDistance(
        std::round(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * 8));
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    Laid laid{.layout = layout};
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(wrap ? std::max<qreal>(0, width) : 0x01000000);
        laid.widest = std::max(laid.widest, line.naturalTextWidth());
    }
    layout->endLayout();
    return laid;
}

// Sets the lines one below the other, each at a whole pixel, as drawText
// does (rounding up) or closed up (rounding down); returns how many of them
// fit `height` whole.
int setLines(QTextLayout &layout, qreal leading, qreal height, bool closedUp) {
    qreal y = -leading;
    int fitting = 0;
    bool filling = true;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        y += leading;
        y = closedUp ? std::floor(y + kSlack) : std::ceil(y - kSlack);
        line.setPosition(QPointF(0, y));
        y += line.ascent() + line.descent(); // as drawn, not rounded up
        filling = filling && y <= height + kSlack;
        fitting += filling ? 1 : 0;
    }
    return fitting;
}

TextFit fitAt(const QFont &font, const QString &text, QSizeF room, bool wrap,
              bool closedUp = false) {
    const Laid laid = layOut(font, text, room.width(), wrap);
    QTextLayout &layout = *laid.layout;
    const qreal leading = QFontMetricsF(font).leading();
    TextFit fit;
    fit.condensing = stretchOf(font) / 100.0;
    fit.lineCount = layout.lineCount();
    fit.shownLines = setLines(layout, leading, room.height(), closedUp);
    if (!closedUp && fit.shownLines < fit.lineCount &&
        setLines(layout, leading, room.height(), true) > fit.shownLines) {
        fit.shownLines = setLines(layout, leading, room.height(), true);
        fit.closedUp = true;
    } else {
        setLines(layout, leading, room.height(), closedUp);
        fit.closedUp = closedUp;
    }
    if (fit.shownLines == 0 && fit.lineCount > 0) {
        // A lone line taller than the room still shows, whole: it rises as
        // far as its letters need and the room above them allows.
        QTextLine line = layout.lineAt(0);
        const QString shown = text.mid(line.textStart(), line.textLength());
        if (const int lift = lineRise(font, shown, line.ascent(), room.height()).alone(); lift > 0)
            line.setPosition(QPointF(0, -lift));
        fit.shownLines = 1;
    }
    // A word wider than the room runs over its edge.
    fit.fitsWidth = laid.widest <= room.width() - clearance(text) + kSlack;
    fit.layout = laid.layout;
    return fit;
}

// Captions: the first width, from the font's own down by whole per cents,
// that shows the text whole.
TextFit fitCaption(const QFont &font, const QString &text, QSizeF room, double narrowest,
                   bool closedUp) {
    const TextFit asIs = fitAt(font, text, room, true, closedUp);
    if (asIs.showsWhole())
        return asIs;
    QFont narrower = font;
    for (int stretch = stretchOf(font) - 1; stretch >= std::lround(narrowest * 100); --stretch) {
        narrower.setStretch(stretch);
        TextFit fit = fitAt(narrower, text, room, true, closedUp);
        if (fit.showsWhole())
            return fit;
    }
    return asIs;
}

// Option captions are drawn squeezed by exactly as much as their widest word needs.
TextFit fitWords(const QFont &font, const QString &text, qreal width, double narrowest) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    TextFit fit;
    if (widest > width) {
        fit.condensing = std::max(narrowest, width / widest);
        fit.fitsWidth = widest * fit.condensing <= width + kSlack;
    }
    return fit;
}

qreal widestLine(const QFont &font, const QString &text) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Columns: widths scale nearly in proportion, so the search starts from the
// ratio and makes sure from there. The lines are laid out as they stand.
TextFit fitColumn(const QFont &font, const QString &text, QSizeF room, double narrowest) {
    const qreal widest = widestLine(font, text);
    QFont narrower = font;
    bool fits = widest <= room.width();
    for (int stretch = fits ? 0 : int(100 * room.width() / widest);
         !fits && stretch >= std::lround(narrowest * 100); --stretch) {
        narrower.setStretch(stretch);
        fits = widestLine(narrower, text) <= room.width();
    }
    TextFit fit = fitAt(fits ? narrower : font, text, room, false);
    fit.fitsWidth = fits;
    return fit;
}

std::uint64_t fittingQuestions = 0;

} // namespace

int stretchOf(const QFont &font) {
    return font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
}

QString withMarkedUnitsOnOwnLines(QString text) {
    static const QRegularExpression markedUnit(
        QStringLiteral("(?<=\\S) (?=\\S+ \u00B0[\u00B9\u00B2\u00B3\u2070-\u2079'\u2032])"));
    for (auto it = markedUnit.globalMatch(text); it.hasNext();)
        text[it.next().capturedStart()] = QLatin1Char('\n');
    return text;
}

InkRise lineRise(const QFont &font, const QString &line, qreal ascent, qreal height) {
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(line);
    return inkRise(ascent + ink.top(), ascent + ink.bottom(), height);
}

InkRise inkRise(qreal inkTop, qreal inkBottom, qreal limit) {
    return {.needed = inkBottom > limit ? int(std::ceil(inkBottom - limit)) : 0,
            .room = int(std::floor(std::max<qreal>(0, inkTop)))};
}

std::uint64_t fittingQuestionsAsked() {
    return fittingQuestions;
}

TextFit fitText(const QFont &font, const QString &text, QSizeF room, Fitting fitting,
                double narrowest) {
    ++fittingQuestions;
    static QHash<Question, TextFit> decided;
    const Question key{
        .font = font, .text = text, .room = room, .fitting = fitting, .narrowest = narrowest};
    if (const auto it = decided.constFind(key); it != decided.constEnd())
        return *it;
    if (decided.size() >= kKeptDecisions)
        decided.clear(); // texts typed in come and go
    TextFit fit;
    switch (fitting) {
    case Fitting::WrappedLines:
    case Fitting::WrappedLinesClosedUp:
        fit = fitCaption(font, text, room, narrowest, fitting == Fitting::WrappedLinesClosedUp);
        break;
    case Fitting::EachWord:
        fit = fitWords(font, text, room.width(), narrowest);
        break;
    case Fitting::EachLine:
        fit = fitColumn(font, text, room, narrowest);
        break;
    }
    decided.insert(key, fit);
    return fit;
}

void drawCaption(QPainter &painter, const TextFit &fit, QPointF origin, qreal width,
                 Qt::Alignment alignment) {
    if (!fit.layout)
        return;
    for (int i = 0; i < fit.shownLines; ++i) {
        const QTextLine line = fit.layout->lineAt(i);
        qreal x = 0;
        if (alignment & Qt::AlignRight)
            x = width - line.horizontalAdvance();
        else if (alignment & Qt::AlignHCenter)
            x = (width - line.horizontalAdvance()) / 2;
        line.draw(&painter, origin + QPointF(x, 0));
    }
}

} // namespace tavelin
