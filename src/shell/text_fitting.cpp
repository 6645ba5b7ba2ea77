#include "shell/text_fitting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tavelin {
namespace {

// Words set right up to a label's edge touch the line of a table drawn along
// it: text that fits keeps this far from the edge. A lone character is a
// picture (a numeral in a circle, a skull) and may fill its label.
constexpr qreal kEdgeClearance = 2;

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
    option.setTabStopDistance(std::round(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * 8));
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

LabelFit fitAt(const QFont &font, const QString &text, QSizeF room, bool wrap) {
    const Laid laid = layOut(font, text, room.width(), wrap);
    QTextLayout &layout = *laid.layout;
    const qreal leading = QFontMetricsF(font).leading();
    LabelFit fit;
    fit.stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    fit.lineCount = layout.lineCount();
    fit.shownLines = setLines(layout, leading, room.height(), false);
    if (fit.shownLines < fit.lineCount && setLines(layout, leading, room.height(), true) > fit.shownLines)
        fit.shownLines = setLines(layout, leading, room.height(), true);
    else
        setLines(layout, leading, room.height(), false);
    if (fit.shownLines == 0 && fit.lineCount > 0) {
        // A lone line taller than the room still shows, whole: it rises as
        // far as its letters need and the room above them allows.
        QTextLine line = layout.lineAt(0);
        const QString shown = text.mid(line.textStart(), line.textLength());
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(shown);
        const qreal inkBottom = line.ascent() + ink.bottom();
        if (inkBottom > room.height()) {
            const qreal lift = std::min(std::ceil(inkBottom - room.height()),
                                        std::floor(std::max<qreal>(0, line.ascent() + ink.top())));
            line.setPosition(QPointF(0, -lift));
        }
        fit.shownLines = 1;
    }
    // A word wider than the room runs over its edge.
    fit.fitsWidth = laid.widest <= room.width() - clearance(text) + kSlack;
    fit.layout = laid.layout;
    return fit;
}

} // namespace

LabelFit fitLabel(const QFont &font, const QString &text, QSizeF room, bool wrap,
                  int narrowest) {
    const LabelFit asIs = fitAt(font, text, room, wrap);
    if (asIs.showsWhole())
        return asIs;
    QFont narrower = font;
    for (int stretch = asIs.stretch - 1; stretch >= narrowest; --stretch) {
        narrower.setStretch(stretch);
        LabelFit fit = fitAt(narrower, text, room, wrap);
        if (fit.showsWhole())
            return fit;
    }
    return asIs;
}

void drawLabelText(QPainter &painter, const LabelFit &fit, QPointF origin, qreal width,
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
