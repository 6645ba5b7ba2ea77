#include "shell/border_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavelin {
namespace {

// Fusion's plain frame: one line of its outline grey, a shade lighter.
QColor plainBorder(const QPalette &palette) {
    return palette.color(QPalette::Window).darker(140).lighter(108);
}

} // namespace

BorderStyle::BorderStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void BorderStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const {
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_Frame || !frame || frame->lineWidth != 1) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    if (option->state & State_Sunken) {
        // Shadow along the top and left, light along the bottom and right,
        // which take the corners they share.
        const QColor dark = option->palette.color(QPalette::Dark);
        const QColor light = option->palette.color(QPalette::Light);
        painter->fillRect(r.left(), r.top(), r.width() - 1, 1, dark);
        painter->fillRect(r.left(), r.top(), 1, r.height() - 1, dark);
        painter->fillRect(r.left(), r.bottom(), r.width(), 1, light);
        painter->fillRect(r.right(), r.top(), 1, r.height(), light);
        return;
    }
    const QColor line = plainBorder(option->palette);
    painter->fillRect(r.left(), r.top(), r.width(), 1, line);
    painter->fillRect(r.left(), r.bottom(), r.width(), 1, line);
    painter->fillRect(r.left(), r.top(), 1, r.height(), line);
    painter->fillRect(r.right(), r.top(), 1, r.height(), line);
}

void BorderStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const {
    const bool emptyArea = element == CE_MenuBarEmptyArea;
    const bool pressed = (option->state & State_Selected) && (option->state & State_Sunken);
    if (!emptyArea && (element != CE_MenuBarItem || pressed)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Fusion draws the bar's bottom line, under its titles and between them,
    // with a pen centred on the bottom row, which at 2x lands half a pixel
    // high, breaks where a title ends and leaves a gap above the rule below
    // the bar. The line is drawn again as a whole row; the row above it holds
    // no text, only the bar's colour.
    const QRect r = option->rect;
    if (emptyArea)
        painter->fillRect(r, option->palette.window());
    else
        QProxyStyle::drawControl(element, option, painter, widget);
    painter->fillRect(r.left(), r.bottom() - 1, r.width(), 1, option->palette.window());
    painter->fillRect(r.left(), r.bottom(), r.width(), 1, menuBarLine(*option));
}

// The colour Fusion gives the menu bar's line, as it draws it at 1x.
QColor BorderStyle::menuBarLine(const QStyleOption &option) const {
    QImage sample(2, 2, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QStyleOption small = option;
    small.rect = sample.rect();
    QPainter painter(&sample);
    QProxyStyle::drawControl(CE_MenuBarEmptyArea, &small, &painter, nullptr);
    painter.end();
    return sample.pixelColor(0, 1);
}

} // namespace tavelin
